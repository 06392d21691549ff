#include "engine/records/JsonCursor.h"

#include "engine/records/JsonText.h"
#include "engine/text/Format.h"

#include <cmath>

namespace Vexlin::Records {

const ValueList& JsonCursor::List() const {
    if (!value.AsList()) {
        Fail("a list");
    }
    return *value.AsList();
}

const ValueMap& JsonCursor::Map() const {
    if (!value.AsMap()) {
        Fail("an object");
    }
    return *value.AsMap();
}

bool JsonCursor::Bool() const {
    if (value.IsText()) {
        const QString word = value.ToString().toUpper();
        return word == "YES" || word == "TRUE" || word == "1";
    }
    if (!value.IsBool() && !value.IsInteger()) {
        Fail("true or false");
    }
    return value.To<bool>();
}

qint64 JsonCursor::Integer(qint64 min, qint64 max) const {
    const bool isWhole = value.IsInteger() || value.GetKind() == Value::Kind::Enum;
    const std::optional<qint64> number = (isWhole ? value : Value(std::trunc(Real()))).TryTo<qint64>();
    if (!number || *number < min || *number > max) {
        Fail(Format("a number from {0} to {1}", min, max));
    }
    return *number;
}

double JsonCursor::Real() const {
    if (!value.IsNumber()) {
        Fail("a number");
    }
    return value.To<double>();
}

QString JsonCursor::Text() const {
    if (!value.IsText() && !value.IsNumber()) {
        Fail("a text");
    }
    return value.ToString();
}

void JsonCursor::Fail(const QString& expected) const {
    // The value itself stays out of the message, which is logged: it may be a token.
    throw JsonError(Format("Expected {0} at {1}, found {2}.", expected, Path(), value.GetKind()));
}

QString JsonCursor::Path() const {
    if (!parent) {
        return "$";
    }
    return parent->Path() + (index < 0 ? '.' + key.toString() : Format("[{0}]", index));
}

} // namespace Vexlin::Records
