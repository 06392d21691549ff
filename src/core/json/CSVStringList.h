#pragma once

#include "engine/records/Json.h"

#include <QStringList>

namespace Vexlin {

/// A list of texts that travels as one JSON string, its items joined by commas without any escaping.
class CSVStringList : public QStringList {
public:
    using QStringList::QStringList;
    CSVStringList(const QStringList& items) : QStringList(items) {}

    /// Empty pieces are kept, so an empty text is one empty item.
    static CSVStringList Parse(const QString& input) { return input.split(','); }
    QString ToString() const { return QString("").append(join(',')); }

    static CSVStringList FromWire(const Value& wire) {
        return wire.IsText() ? Parse(wire.ToString()) : CSVStringList(FromValue<QStringList>(wire));
    }

    Value ToWire() const { return ToString(); }
};

} // namespace Vexlin
