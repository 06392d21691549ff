#pragma once

#include "engine/records/Value.h"
#include "engine/text/FormatError.h"

#include <QByteArray>

namespace Vexlin {

/// JSON that is malformed, or does not fit its record. The message names the offset or the field.
class JsonError : public FormatError {
public:
    using FormatError::FormatError;
};

/// Reads UTF-8 JSON, keeping the order of its keys. Throws JsonError. Safe on any thread.
Value ParseJson(const QByteArray& json);

/// Compact UTF-8 JSON. Dates become ISO 8601 texts, enumerators numbers, and numbers that JSON lacks null.
QByteArray WriteJson(const Value& value);

} // namespace Vexlin
