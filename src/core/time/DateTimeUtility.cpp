/*
 * Holds one offset between the server's clock and the device's, which only UtcNow adds. The other
 * methods work from the epoch or the uncorrected device clock.
 */
#include "core/time/DateTimeUtility.h"

#include "engine/time/Clock.h"

#include <atomic>

namespace Vexlin {

namespace {

constexpr TimeSpan Tolerance = TimeSpan::FromSeconds(3);

// Atomic because models that are built on workers read the time too.
std::atomic<TimeSpan> serverSyncDateTimeOffset;

} // namespace

void DateTimeUtility::SetServerSyncDateTime(std::optional<DateTime> serverTime) {
    // Without a usable server time the earlier offset stays in force.
    if (!serverTime || serverTime->IsMinValue()) {
        return;
    }
    const TimeSpan offset = *serverTime - Clock::UtcNow();
    // Duration drops the sign, so 2 seconds ahead or behind both give zero, while exactly 3
    // seconds is kept.
    serverSyncDateTimeOffset = offset.Duration() < Tolerance ? TimeSpan::Zero() : offset;
}

DateTime DateTimeUtility::UtcNow() {
    return Clock::UtcNow() + serverSyncDateTimeOffset;
}

DateTime DateTimeUtility::GetUnixTimeFromSeconds(qint64 seconds) {
    return Epoch.AddSeconds(static_cast<double>(seconds));
}

DateTime DateTimeUtility::GetExpirationTime(qint64 startDate, qint64 duration) {
    return GetUnixTimeFromSeconds(startDate).AddSeconds(static_cast<double>(duration));
}

DateTime DateTimeUtility::GetLocalExpirationTime(qint64 duration) {
    // In the device's local time, unlike GetExpirationTime, which counts from the epoch.
    return Clock::Now().AddSeconds(static_cast<double>(duration));
}

float DateTimeUtility::GetSecondsSinceEpoch() {
    return static_cast<float>((Clock::UtcNow() - Epoch).TotalSeconds());
}

// At around 1.7e12 neighbouring floats are 131072 apart, so this moves in steps of about 131
// seconds.
float DateTimeUtility::GetMillisecondsSinceEpoch() {
    return static_cast<float>((Clock::UtcNow() - Epoch).TotalMilliseconds());
}

} // namespace Vexlin
