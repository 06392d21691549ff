/*
 * Tells the device's UTC time; the server time kept beside it only decides when Changed is raised.
 */
#include "core/time/DateTimeProvider.h"

#include "engine/time/Clock.h"

namespace Vexlin {

DateTime DateTimeProvider::UtcNow() const {
    return Clock::UtcNow();
}

void DateTimeProvider::UpdateServerUtc(DateTime utc, double realtimeSinceStartup) {
    const DateTime expected = serverUtc.AddSeconds(realtimeSinceStartup - serverUtcUpdateTime);
    // With 12:00:00 recorded 60 seconds ago, 12:01:00 is expected: 12:00:45 is ignored, while
    // 12:00:30 and 12:01:01 are recorded.
    if (isServerUtcInitialized && utc <= expected && expected - utc <= MaxServerUtcDelay) {
        return;
    }
    serverUtc = utc;
    serverUtcUpdateTime = realtimeSinceStartup;
    isServerUtcInitialized = true;
    Changed.Raise();
}

} // namespace Vexlin
