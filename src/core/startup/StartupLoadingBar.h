#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/records/OrderedMap.h"
#include "engine/records/Value.h"
#include "engine/text/DateTime.h"

#include <QList>

#include <functional>

namespace Vexlin {

/// The times that every start-up event carries. Dashboards expect the "Z" after the local time too.
ValueMap StartupEventTimes(const DateTime& utcTime, const DateTime& localTime);

/// Adds up the shares of start-up into the percentage on the splash screen, and reports each whole percent to
/// analytics.
class StartupLoadingBar {
public:
    /// Shares never fill the bar: only the end of start-up does.
    static constexpr float MaxIncrementedPercent = 95;
    static constexpr float FullPercent = 100;

    /// Shows the percentage through `display` from now on, starting at 0.
    void Bind(OwnedCallback<float> display);
    bool IsBound() const { return bool(show); }

    float Percent() const { return loadingProgress; }
    void SetLoadingBar(float percent);
    /// Shares that come before the bar is bound are not shown; they make the later ones count for more.
    void IncrementLoadingBar(float points);

private:
    void Report(int wholePercent);

    OwnedCallback<float> show;
    float loadingProgress = 0;
    float initialLoadingProgress = 0;
    int lastAnalyticsProgress = 0;
    /// The reports that wait for analytics to start.
    QList<ValueMap> startupIncrementCache;
};

} // namespace Vexlin
