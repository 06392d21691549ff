/*
 * Converts the value under a cursor to the type a field wants, and finds an object's entries by
 * key. The conversions first try the tape's node directly and otherwise go through Scalar, so that
 * a Value and a tape follow the same rules. What does not convert ends in Fail, which throws with
 * a path built from the chain of parent cursors; those must therefore outlive the cursors made
 * from them.
 */
#include "engine/records/JsonCursor.h"

#include "engine/records/JsonText.h"
#include "engine/text/Format.h"

#include <cmath>

namespace Vexlin::Records {

qsizetype JsonCursor::Count() const {
    if (value) {
        return value->AsList() ? value->AsList()->size() : value->AsMap() ? value->AsMap()->Count() : 0;
    }
    const JsonTape::Node& here = Node();
    return here.kind == JsonTape::Kind::List || here.kind == JsonTape::Kind::Map ? here.count : 0;
}

Value JsonCursor::Scalar() const {
    if (value) {
        return *value;
    }
    const JsonTape::Node& here = Node();
    return here.kind == JsonTape::Kind::List || here.kind == JsonTape::Kind::Map ? Value()
                                                                                 : tape->ToValue(node);
}

// Each of these takes the commonest kinds of a tape's node as they are, and the others as values.

bool JsonCursor::Bool() const {
    if (tape && Node().kind == JsonTape::Kind::Bool) {
        return Node().flag;
    }
    const Value scalar = Scalar();
    // "Yes", "true" and "1" count as true in upper or lower case; any other text is false, not an
    // error.
    if (scalar.IsText()) {
        const QString word = scalar.ToString().toUpper();
        return word == "YES" || word == "TRUE" || word == "1";
    }
    if (!scalar.IsBool() && !scalar.IsInteger()) {
        Fail("true or false");
    }
    return scalar.To<bool>();
}

qint64 JsonCursor::Integer(qint64 min, qint64 max) const {
    std::optional<qint64> number;
    if (tape && Node().kind == JsonTape::Kind::Integer) {
        number = Node().integer;
    } else {
        const Value scalar = Scalar();
        // Whole numbers do not go through Real, since a double holds every integer exactly only up
        // to 2^53: 9007199254740993 would come out as 9007199254740992. Others are truncated, so
        // 2.9 gives 2 and -2.9 gives -2.
        const bool isWhole = scalar.IsInteger() || scalar.GetKind() == Value::Kind::Enum;
        number = (isWhole ? scalar : Value(std::trunc(Real()))).TryTo<qint64>();
    }
    if (!number || *number < min || *number > max) {
        Fail(Format("a number from {0} to {1}", min, max));
    }
    return *number;
}

double JsonCursor::Real() const {
    if (tape && Node().kind == JsonTape::Kind::Double) {
        return Node().real;
    }
    if (tape && Node().kind == JsonTape::Kind::Integer) {
        return static_cast<double>(Node().integer);
    }
    const Value scalar = Scalar();
    if (!scalar.IsNumber()) {
        Fail("a number");
    }
    return scalar.To<double>();
}

QString JsonCursor::Text() const {
    if (tape && Node().kind == JsonTape::Kind::Text) {
        return tape->StringOf(Node());
    }
    const Value scalar = Scalar();
    if (!scalar.IsText() && !scalar.IsNumber()) {
        Fail("a text");
    }
    return scalar.ToString();
}

void JsonCursor::Fail(const QString& expected) const {
    // The value itself stays out of the message, which is logged: it may be a token.
    throw JsonError(Format("Expected {0} at {1}, found {2}.", expected, Path(), GetKind()));
}

QString JsonCursor::Path() const {
    if (!parent) {
        return "$";
    }
    // An index below 0 marks an object's entry, any other a list's item, as in $.cards[2].name.
    return parent->Path() + (index < 0 ? '.' + key.toString() : Format("[{0}]", index));
}

JsonCursor::Fields::Fields(const JsonCursor& record) : object(record) {
    if (object.GetKind() != Value::Kind::Map) {
        object.Fail("an object");
    }
    if (object.value) {
        map = object.value->AsMap();
    } else {
        // An object's first key, if it has one, directly follows the object's own node.
        next = object.node + 1;
    }
}

std::optional<JsonCursor> JsonCursor::Fields::Find(QStringView fieldKey) {
    if (map) {
        // The keys are literals, so they need no copy.
        const Value* entry = map->Find(QString::fromRawData(fieldKey.data(), fieldKey.size()));
        return entry ? std::optional(object.Entry(fieldKey, *entry)) : std::nullopt;
    }
    const JsonTape& tape = *object.tape;
    // A repeated key is passed over because its value has been handed to the first key of that
    // name.
    const auto matches = [&](JsonTape::Index at) {
        return !tape.At(at).repeated && SameKey(tape.TextOf(tape.At(at)), fieldKey);
    };
    const auto entryAt = [&](JsonTape::Index at) {
        // A value's node lies right after its key, so its end is where the next key starts. The
        // entry itself is reached through the key's count, which for a repeated name points to the
        // last value instead. A search that finds nothing leaves next where it was.
        next = tape.At(at + 1).end;
        return object.Entry(fieldKey, tape.At(at).count);
    };
    // The entry after the one found last is the likeliest, and needs no hash.
    const JsonTape::Index start = next;
    const JsonTape::Index end = tape.At(object.node).end;
    if (start < end && matches(start)) {
        return entryAt(start);
    }
    // Otherwise once round the entries from there.
    const std::uint32_t hash = KeyHash(fieldKey);
    const auto search = [&](JsonTape::Index from, JsonTape::Index to) -> std::optional<JsonCursor> {
        for (JsonTape::Index at = from; at < to; at = tape.At(at + 1).end) {
            if (tape.At(at).hash == hash && matches(at)) {
                return entryAt(at);
            }
        }
        return std::nullopt;
    };
    if (std::optional<JsonCursor> entry = search(start, end)) {
        return entry;
    }
    // With keys a, b, c and next at c, looking for b tries c, then wraps round to a and b.
    return search(object.node + 1, start);
}

} // namespace Vexlin::Records
