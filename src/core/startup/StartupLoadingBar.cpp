/*
 * Turns shares of start-up into a percentage, shows it, and tells analytics when its whole number
 * changes. Shares that come before Bind gather in initialLoadingProgress and stretch the later
 * ones; reports made before analytics runs wait in startupIncrementCache.
 */
#include "core/startup/StartupLoadingBar.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace Vexlin {

ValueMap StartupEventTimes(const DateTime& utcTime, const DateTime& localTime) {
    const QString pattern = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";
    return {{"utc_time", utcTime.ToString(pattern)}, {"time", localTime.ToString(pattern)}};
}

void StartupLoadingBar::Bind(OwnedCallback<float> display) {
    show = std::move(display);
    SetLoadingBar(0);
}

void StartupLoadingBar::SetLoadingBar(float percent) {
    if (!IsBound()) {
        return;
    }
    loadingProgress = std::clamp(percent, 0.0F, FullPercent);
    show(loadingProgress);

    const int wholePercent = static_cast<int>(std::lrint(loadingProgress));
    // The last value starts at 0, so the 0 that Bind sets is not reported. Later, 41.6 followed by
    // 42.3 gives one report, as both round to 42.
    if (std::exchange(lastAnalyticsProgress, wholePercent) != wholePercent) {
        Report(wholePercent);
    }
}

void StartupLoadingBar::IncrementLoadingBar(float points) {
    if (points == 0) {
        return;
    }
    if (!IsBound()) {
        initialLoadingProgress = std::clamp(initialLoadingProgress + points, 0.0F, MaxIncrementedPercent);
        return;
    }
    // With 20 points gathered before binding, the stretch is 100 / 80 = 1.25, and a share of 4
    // moves the bar by 5. The cap of 95 on early points keeps the divisor at 5 or more.
    const float stretch = FullPercent / (FullPercent - initialLoadingProgress);
    SetLoadingBar(std::clamp(loadingProgress + stretch * points, 0.0F, MaxIncrementedPercent));
}

void StartupLoadingBar::Report(int wholePercent) {
    ValueMap report = StartupEventTimes(Clock::UtcNow(), Clock::Now());
    report.Set("duration", static_cast<float>(Clock::RealTime()));
    report.Set("progress", wholePercent);
    startupIncrementCache.append(report);

    if (!AnalyticsManager::Instance() || !AnalyticsManager::Initialised()) {
        return;
    }
    // Empties the cache as it sends, so a report goes out once, in the order it was made.
    for (const ValueMap& cached : std::exchange(startupIncrementCache, {})) {
        AnalyticsManager::ImmediateTrackEventMetadata("startup.increment", cached);
    }
}

} // namespace Vexlin
