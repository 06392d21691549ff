#pragma once

#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Vexlin {

/// The clock that screens are handed for their countdowns. It tells the device's time, and announces when the
/// server's time has been recorded anew.
class DateTimeProvider {
public:
    /// A server time that lags the expected one by no more than this is put down to a slow answer.
    static constexpr TimeSpan MaxServerUtcDelay = TimeSpan::FromSeconds(20);

    DateTime UtcNow() const;

    void UpdateServerUtc(DateTime utc, double realtimeSinceStartup);

    Event<> Changed;

private:
    DateTime serverUtc;
    double serverUtcUpdateTime = 0;
    bool isServerUtcInitialized = false;
};

} // namespace Vexlin
