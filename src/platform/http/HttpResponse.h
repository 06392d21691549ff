#pragma once

#include "platform/http/HttpRequest.h"

namespace Vexlin {

/// How a transfer ended, and what it brought.
struct HttpResponse {
    enum class Outcome {
        Success,
        /// The server answered with an error status; the body is its own.
        HttpError,
        /// No whole answer came: no connection, an untrusted peer, a time-out or an abort.
        NetworkError,
    };

    bool IsSuccess() const { return Result == Outcome::Success; }

    /// Null when the answer has no such header. The letter case of the name does not matter.
    QString Header(const QString& name) const { return Headers.Get(name.toLower()); }

    Outcome Result = Outcome::NetworkError;
    /// 0 when no whole answer came.
    int Status = 0;
    /// Empty on success.
    QString Error;
    /// The address that answered, after any redirects.
    QString Url;
    /// By lower-case name.
    HttpHeaders Headers;
    QByteArray Body;
};

} // namespace Vexlin
