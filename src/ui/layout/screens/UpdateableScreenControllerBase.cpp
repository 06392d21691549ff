/*
 * Keeps a visible screen's data fresh with one delayed routine that starts a fetch. Starting a
 * fetch stops the pending routine and blocks focus refreshes, so the loop continues only when
 * RestartDelayedUpdateData is called. That call lifts the block and schedules the next fetch.
 */
#include "ui/layout/screens/UpdateableScreenControllerBase.h"

#include "core/config/ConfigManager.h"
#include "core/time/ExtendedTime.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>

namespace Vexlin {
namespace {

/// Data this many intervals old shows the loading state while it is fetched again.
constexpr float StaleOnShow = 3;
constexpr double StaleOnFocus = 1.5;

double Now() {
    return ExtendedTime::RealtimeSinceStartup();
}

} // namespace

void UpdateableScreenControllerBase::StopDelayedUpdateData(bool pause) {
    updateOnFocusPaused = pause;
    delayedUpdateDataCoroutine.Stop();
    delayedUpdateDataCoroutine = {};
    StopUpdateData();
}

Task<bool> UpdateableScreenControllerBase::StartUpdateDataAsync() {
    StopDelayedUpdateData(true);
    if (UpdateInterval() > 0 && Now() - lastDataUpdateTime > StaleOnShow * dataUpdateInterval) {
        ShowDataLoading();
    }
    // Stamped after the staleness test, which needs the previous fetch's start; stamping earlier
    // would make the age about zero.
    lastDataUpdateTime = Now();
    co_return co_await ScreenControllerBase::StartUpdateDataAsync();
}

void UpdateableScreenControllerBase::RestartDelayedUpdateData(bool failed, float minDelay) {
    if (!IsCanvasVisible()) {
        return;
    }
    // Must precede UpdateInterval(), which picks the interval by this flag.
    updateFailed = failed;
    updateOnFocusPaused = false;
    StopDelayedUpdateData(false);
    const float interval = UpdateInterval();
    if (interval <= 0) {
        return;
    }
    // The schedule runs from the start of the previous fetch, not from its end.
    float delay = std::clamp(static_cast<float>(lastDataUpdateTime + interval - Now()), 0.0F, interval);
    // Applied after the clamp, so a minimum may exceed the interval: interval 5, last start 7 s
    // ago, gives 0, then 0.1 with a minimum of 0.1.
    if (minDelay > 0 && delay < minDelay) {
        delay = minDelay;
    }
    delayedUpdateDataCoroutine = DelayedUpdate(delay);
}

Routine UpdateableScreenControllerBase::DelayedUpdate(float delay) {
    if (delay > 0) {
        co_await DelayScaled(Seconds(delay));
    }
    // Lets go of this running routine first, since StartUpdateDataAsync stops whichever one is
    // stored.
    delayedUpdateDataCoroutine = {};
    StartUpdateDataAsync();
}

void UpdateableScreenControllerBase::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !IsCanvasVisible() || updateOnFocusPaused || !IsActive()) {
        return;
    }
    if (UpdateInterval() > 0 && Now() - lastDataUpdateTime > StaleOnFocus * dataUpdateInterval) {
        ShowDataLoading();
    }
    StopDelayedUpdateData(false);
    const int delayMs =
        ConfigManager::Get(ConfigSection::Config, "MinDataRefreshDelayOnApplicationFocusMs", 100);
    // Passing updateFailed back keeps the current interval; 100 ms becomes a minimum of 0.1 s.
    RestartDelayedUpdateData(updateFailed, static_cast<float>(delayMs) / 1000);
}

void UpdateableScreenControllerBase::OnDestroy() {
    StopDelayedUpdateData(true);
    ScreenControllerBase::OnDestroy();
}

} // namespace Vexlin
