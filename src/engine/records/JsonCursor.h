#pragma once

#include "engine/records/Value.h"

#include <QString>

#include <limits>

namespace Vexlin::Records {

/// A value being read into a record, and the way to it, so that an error can name the field. It also holds
/// the conversions that make the servers' loose typing fit: numbers read as texts, "yes" and 1 as true.
class JsonCursor {
public:
    explicit JsonCursor(const Value& root) : value(root) {}

    JsonCursor Entry(QStringView entryKey, const Value& entry) const { return {entry, this, entryKey, -1}; }
    JsonCursor Item(qsizetype position, const Value& item) const { return {item, this, {}, position}; }

    const Value& Current() const { return value; }
    const ValueList& List() const;
    const ValueMap& Map() const;

    bool Bool() const;
    /// A fraction is truncated toward zero.
    qint64 Integer(qint64 min, qint64 max) const;
    double Real() const;
    QString Text() const;

    /// Throws a JsonError which says that the field holds something other than `expected`.
    [[noreturn]] void Fail(const QString& expected) const;

private:
    JsonCursor(const Value& current, const JsonCursor* outer, QStringView entryKey, qsizetype position)
        : value(current), parent(outer), key(entryKey), index(position) {}

    QString Path() const;

    const Value& value;
    const JsonCursor* parent = nullptr;
    QStringView key;
    qsizetype index = -1;
};

} // namespace Vexlin::Records
