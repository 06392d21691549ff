#pragma once

#include "core/network/Server.h"

#include <QString>

namespace Vexlin {

/// How the latest transfer of a request ended.
class IWebRequestInfo {
public:
    virtual ~IWebRequestInfo() = default;

    virtual Server GetServer() const = 0;
    /// The answer's body. It may hold tokens: quote `QuotableText` instead.
    virtual QString Text() const = 0;
    /// The body, or only its length where it may hold tokens or account details.
    virtual QString QuotableText() const = 0;
    /// The HTTP client's error text; empty on success.
    virtual QString Error() const = 0;
    virtual bool IsHttpError() const = 0;
    virtual bool IsNetworkError() const = 0;
    /// The HTTP status; 0 when no answer came.
    virtual int ResponseCode() const = 0;
    virtual QString Url() const = 0;
};

} // namespace Vexlin
