#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

/// The HTTP-style part of a server's error.
struct ErrorCode {
    RECORD(ErrorCode);
    FIELD(QString, CodeType, "code_type");
    FIELD(int, Code, "code");
    FIELD(QString, Title, "title");
    FIELD(QString, Message, "message");

    QString ToString() const;
};

/// Why the main back end refused a call.
struct Error {
    RECORD(Error);
    FIELD(QString, CustomMessage, "custom_message");
    FIELD(QString, Reason, "reason");
    FIELD(Value, Fields, "fields");
    FIELD(Value, CustomFields, "custom_fields");
    FIELD(std::optional<ErrorCode>, Code, "status_code");
    /// One of ErrorCodes, or a feature's own; 0 when the server sent none.
    FIELD(int, NorkaCode, "norka_code");

    /// Whether the server took the request's time stamp for tampering. It says so by a text, not by a code.
    bool IsClockError() const;

    QString ToString() const;
};

} // namespace Vexlin
