#pragma once

#include "engine/records/JsonTape.h"
#include "engine/records/Value.h"

#include <QString>

#include <limits>
#include <optional>

namespace Vexlin::Records {

/// A value being read into a record, and the way to it, so that an error can name the field. It also holds
/// the conversions that make the servers' loose typing fit: numbers read as texts, "yes" and 1 as true.
///
/// It reads either a Value or a node of a tape, alike: a text read through a tape gives what the same text
/// turned into values gives, errors included.
class JsonCursor {
public:
    explicit JsonCursor(const Value& root) : value(&root) {}
    explicit JsonCursor(const JsonTape& root) : tape(&root), node(JsonTape::Root) {}

    bool IsNull() const { return GetKind() == Value::Kind::Null; }
    Value::Kind GetKind() const { return value ? value->GetKind() : JsonTape::KindOf(Node()); }

    /// The value here; from a tape, it is made for the call.
    Value Current() const { return value ? *value : tape->ToValue(node); }

    /// Calls `each(item)` with a cursor on each item in turn. Throws JsonError when this is no list.
    template <class Each>
    void ForEachItem(Each&& each) const;

    /// Calls `each(key, entry)` for each entry in turn. Throws JsonError when this is no object.
    template <class Each>
    void ForEachEntry(Each&& each) const;

    /// The number of items or entries; 0 for anything else.
    qsizetype Count() const;

    bool Bool() const;
    /// A fraction is truncated toward zero.
    qint64 Integer(qint64 min, qint64 max) const;
    double Real() const;
    QString Text() const;

    /// Throws a JsonError which says that the field holds something other than `expected`.
    [[noreturn]] void Fail(const QString& expected) const;

    /// The entries of an object, looked up by key one field after another. Fields are mostly declared in the
    /// order that the server writes them, so each search starts after the entry found last.
    class Fields {
    public:
        /// Throws JsonError when `object` is no object.
        explicit Fields(const JsonCursor& object);

        std::optional<JsonCursor> Find(QStringView key);

    private:
        const JsonCursor& object;
        const ValueMap* map = nullptr;
        JsonTape::Index next = 0;
    };

private:
    JsonCursor(const Value* current, const JsonTape* currentTape, JsonTape::Index currentNode,
               const JsonCursor* outer, QStringView entryKey, qsizetype position)
        : value(current), tape(currentTape), node(currentNode), parent(outer), key(entryKey),
          index(position) {}

    JsonCursor Entry(QStringView entryKey, const Value& entry) const {
        return {&entry, nullptr, 0, this, entryKey, -1};
    }
    JsonCursor Entry(QStringView entryKey, JsonTape::Index entry) const {
        return {nullptr, tape, entry, this, entryKey, -1};
    }

    const JsonTape::Node& Node() const { return tape->At(node); }
    /// The value here if it is no list or object, and null if it is one.
    Value Scalar() const;
    QString Path() const;

    // Exactly one of `value` and `tape` is set.
    const Value* value = nullptr;
    const JsonTape* tape = nullptr;
    JsonTape::Index node = 0;
    const JsonCursor* parent = nullptr;
    QStringView key;
    qsizetype index = -1;
};

template <class Each>
void JsonCursor::ForEachItem(Each&& each) const {
    if (GetKind() != Value::Kind::List) {
        Fail("a list");
    }
    if (value) {
        const ValueList& items = *value->AsList();
        for (qsizetype position = 0; position < items.size(); ++position) {
            each(JsonCursor(&items[position], nullptr, 0, this, {}, position));
        }
        return;
    }
    qsizetype position = 0;
    for (JsonTape::Index item = node + 1; item < Node().end; item = tape->At(item).end) {
        each(JsonCursor(nullptr, tape, item, this, {}, position++));
    }
}

template <class Each>
void JsonCursor::ForEachEntry(Each&& each) const {
    if (GetKind() != Value::Kind::Map) {
        Fail("an object");
    }
    if (value) {
        for (const auto& [entryKey, entry] : *value->AsMap()) {
            each(entryKey, Entry(entryKey, entry));
        }
        return;
    }
    for (JsonTape::Index at = node + 1; at < Node().end; at = tape->At(at + 1).end) {
        const JsonTape::Node& keyNode = tape->At(at);
        if (!keyNode.repeated) {
            const QString entryKey = tape->StringOf(keyNode);
            each(entryKey, Entry(entryKey, keyNode.count));
        }
    }
}

} // namespace Vexlin::Records
