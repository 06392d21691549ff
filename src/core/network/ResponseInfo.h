#pragma once

#include "core/network/IWebRequestInfo.h"
#include "core/network/records/Response.h"
#include "core/network/validation/ValidationResult.h"

namespace Vexlin {

/// The result of a send, whatever its answer's type. It tests false when there is none: the send was
/// cancelled, or the request could not be built.
struct ResponseInfoBase {
    explicit operator bool() const { return Info != nullptr; }

    /// Null unless the answer is an envelope that carries an error.
    const Error* ServerError() const { return Envelope && Envelope->Error ? &*Envelope->Error : nullptr; }

    std::shared_ptr<const IWebRequestInfo> Info;
    ValidationResult validation;

    /// The answer as an envelope; null when it did not parse, or is a record of another kind.
    ResponsePtr<> Envelope;
    /// The body did not parse although more than a bare envelope was asked for.
    bool LacksAnswer = false;
    bool IsCancelled = false;
};

template <class TResponse>
struct ResponseInfo : ResponseInfoBase {
    /// Null when the body did not parse.
    std::shared_ptr<TResponse> Response;
};

} // namespace Vexlin
