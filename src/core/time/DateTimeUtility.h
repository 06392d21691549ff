#pragma once

#include "engine/text/DateTime.h"

#include <optional>

namespace Vexlin {

/// The clock corrected to agree with the server's, and conversions from the Unix epoch.
class DateTimeUtility {
public:
    static constexpr DateTime Epoch = DateTime::UnixEpoch();

    /// Records how far the server's clock is from the device's. Less than three seconds counts as nothing.
    static void SetServerSyncDateTime(std::optional<DateTime> serverTime);
    static DateTime UtcNow();

    static DateTime GetUnixTimeFromSeconds(qint64 seconds);
    static DateTime GetExpirationTime(qint64 startDate, qint64 duration);
    static DateTime GetLocalExpirationTime(qint64 duration);

    // By the device's clock. The servers expect these as floats, which today move in steps of 128 seconds.
    static float GetSecondsSinceEpoch();
    static float GetMillisecondsSinceEpoch();
};

} // namespace Vexlin
