#pragma once

#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {

/// A screen whose data goes stale while it shows: it fetches again a while after each fetch began, sooner
/// after a failed one, and shortly after the app regains focus, and stops while it is hidden.
class UpdateableScreenControllerBase : public ScreenControllerBase {
    Q_OBJECT

public:
    /// The interval in use: the failed one after a failure.
    float UpdateInterval() const { return updateFailed ? dataUpdateFailedInterval : dataUpdateInterval; }

    /// Suspends refreshing, and cancels a fetch in flight, until the next RestartDelayedUpdateData.
    void StopDelayedUpdateData(bool pause = true);
    /// Schedules the next fetch; a screen calls it after every fetch it finished.
    void RestartDelayedUpdateData(bool failed, float minDelay = 0);

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    Task<bool> StartUpdateDataAsync() override;
    void OnCanvasInvisible() override { StopDelayedUpdateData(false); }
    void OnPopupClosed() override { RestartDelayedUpdateData(true, 0); }

    /// Seconds between refreshes; 0 or less refreshes only when the screen shows.
    AUTHORED(float, dataUpdateInterval, 30);
    AUTHORED(float, dataUpdateFailedInterval, 5);

private:
    Routine DelayedUpdate(float delay);

    bool updateFailed = false;
    bool updateOnFocusPaused = false;
    double lastDataUpdateTime = 0;
    Routine delayedUpdateDataCoroutine;
};

} // namespace Vexlin
