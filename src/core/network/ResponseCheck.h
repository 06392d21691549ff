#pragma once

#include "core/network/GeneralResponseCode.h"
#include "core/network/ResponseInfo.h"

namespace Vexlin {

/// The verdict on a server call. It tests true on success.
struct ResponseCheck {
    explicit operator bool() const { return Code == GeneralResponseCode::SUCCESS; }
    bool IsCancelled() const { return Code == GeneralResponseCode::CANCELLED; }

    /// `Code` as the member of the same name of a feature's result codes, or else their UNKNOWN_ERROR.
    template <class TCode>
    TCode CodeAs() const {
        return CastResponseCode<TCode>(Code);
    }

    GeneralResponseCode Code = GeneralResponseCode::UNKNOWN_ERROR;
    /// Null on success and on cancellation.
    QString Error;
    /// The server's own code for an error that is neither maintenance nor the clock.
    std::optional<int> ErrorCode;
};

namespace NetworkUtility {

/// Judges the result of a send, and logs a failure. The envelope's error wins over the transfer's.
ResponseCheck CheckResponse(const ResponseInfoBase& result);

} // namespace NetworkUtility
} // namespace Vexlin
