/*
 * Runs a loop that measures the app's speed and steps the quality profile to match. `Monitor`
 * refreshes the settings and picks one of two measures, the averaged frame rates or the older load
 * check. Both end in `SwitchState`, which bounds the step, and `SetPerformanceState`, which hands
 * the result to `QualityManager`. The two windows are emptied at each start, stop and change of
 * state, so that an average does not mix in frames from before it.
 */
#include "core/performance/PerformanceManager.h"

#include "core/config/ConfigManager.h"
#include "core/performance/QualityManager.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

#include <QGuiApplication>
#include <QScreen>

namespace Vexlin {
namespace {

constexpr float SettingsLifetimeSeconds = 90;
constexpr float ObsoleteHighLoad = 0.9F;
constexpr float ObsoleteLowLoad = 0.45F;

// The type of `fallback` decides the type that is asked for, so 1.0F and 1 are not interchangeable
// here.
template <class T>
T Setting(const char* key, T fallback) {
    return ConfigManager::Get(ConfigSection::Performance, key, fallback);
}

// Serves as the range check for steps too: 4 gives `Full`, while 5, one past it, gives `None`,
// which `SwitchState` takes as no change.
PerformanceState StateOfProfile(int index) {
    const auto state = static_cast<PerformanceState>(index);
    return IsDefined(state) ? state : PerformanceState::None;
}

} // namespace

std::optional<bool> PerformanceManager::Enabled() const {
    return Setting("Enabled", true);
}

Task<bool> PerformanceManager::StartupAsync() {
    StartMonitor();
    co_return true;
}

float PerformanceManager::RefreshRate() {
    const auto target = static_cast<float>(FrameLoop::TargetFrameRate());
    const QScreen* const screen = QGuiApplication::primaryScreen();
    const float display = screen ? static_cast<float>(screen->refreshRate()) : 0;
    // A target of 120 on a 60 Hz display gives 60. Measured against 120, the display's full rate
    // would be a share of 0.5 and miss the default high gate of 0.9.
    return display > 0 ? std::min(display, target) : target;
}

void PerformanceManager::StartMonitor() {
    if (checkLoadCoroutine.IsRunning() || Enabled() == false) {
        return;
    }
    const Ref<QualityManager> quality = QualityManager::Instance();
    // Steps count from the profile in force, which `QualityManager` may have set by itself.
    state = quality ? StateOfProfile(quality->CurrentProfile()) : PerformanceState::None;
    perfTime = 0s;
    ResetWindows();
    EngineLog::Info("[PerformanceManager] Starting Service");
    checkLoadCoroutine = Monitor();
}

void PerformanceManager::StopMonitor() {
    EngineLog::Info("[PerformanceManager] Stopping Service");
    checkLoadCoroutine.Stop();
    ResetWindows();
}

Routine PerformanceManager::Monitor() {
    ReadSettings();
    while (true) {
        co_await NextFrame();
        // Unscaled, so the settings also age while the time scale is 0.
        settingsUpdateDt += Clock::UnscaledDeltaTime();
        if (settingsUpdateDt > SettingsLifetimeSeconds) {
            ReadSettings();
        }
        if (useObsoleteCheck) {
            co_await CheckLoad();
        } else {
            SampleFrame();
        }
    }
}

void PerformanceManager::ReadSettings() {
    useObsoleteCheck = Setting("UseObsoletePerformanceManager", false);
    updateIntervalInc = Setting("PerformanceUpdateIntervalInc", 1.0F);
    updateIntervalDec = Setting("PerformanceUpdateIntervalDec", 2.0F);
    highGate = Setting("HighPerformanceGate", 0.9F);
    lowGate = Setting("LowPerformanceGate", 0.45F);
    minQuality = Setting("MinPerformanceQuality", 1);
    settingsUpdateDt = 0;
}

void PerformanceManager::SampleFrame() {
    // At a time scale of 0 the rate would come out as 0 and pull the averages down, and a delta of
    // 0 cannot be divided by.
    if (Clock::TimeScale() == 0 || Clock::SmoothDeltaTime() <= 0) {
        return;
    }
    const float fps = Clock::TimeScale() / Clock::SmoothDeltaTime();
    incFpsInfo.EnqueueFps(Clock::UnscaledDeltaTime(), fps, updateIntervalInc);
    decFpsInfo.EnqueueFps(Clock::UnscaledDeltaTime(), fps, updateIntervalDec);

    // At a refresh rate of 60 and the default settings, an average of 54 or more over 1 second
    // raises the profile.
    if (HighAvgFps() && HighPerformance() >= highGate) {
        SwitchState(Direction::Up, incFpsInfo.AvgFps());
    }
    // An unfilled window reads as a share of 0, which is below the gate, so the test for a value
    // is needed. After a raise that changed the state both windows are empty, which rules out a
    // drop in the same frame.
    if (LowAvgFps() && LowPerformance() <= lowGate) {
        SwitchState(Direction::Down, incFpsInfo.AvgFps());
    }
}

Routine PerformanceManager::CheckLoad() {
    co_await EndOfFrame();
    perfTime = Seconds(Clock::RealTime() - Clock::UnscaledTime());
    // With a target of 60, a measure of 10 ms gives 0.6. That lies between the two limits, so
    // nothing changes.
    perc = static_cast<float>(perfTime.count() * FrameLoop::TargetFrameRate());
    if (perc > ObsoleteHighLoad) {
        SwitchState(Direction::Up, 0);
    }
    if (perc < ObsoleteLowLoad) {
        SwitchState(Direction::Down, 0);
    }
    co_await DelayScaled(Seconds(Setting("PerformanceManagerUpdateInterval", 1.0)));
}

void PerformanceManager::SwitchState(Direction direction, float avgFps) {
    // `None` is -1, so from there the step goes up in either direction. With the default minimum
    // of 1 the result is then `Low`.
    const int step = direction == Direction::Up || state == PerformanceState::None ? 1 : -1;
    const PerformanceState next = StateOfProfile(std::max(static_cast<int>(state) + step, minQuality));
    if (next != PerformanceState::None && next != state) {
        SetPerformanceState(next, avgFps);
    }
}

void PerformanceManager::SetPerformanceState(PerformanceState next, float avgFps) {
    state = next;
    EngineLog::Info(Format("[PerformanceManager] Performance State Changed to {0}", next) +
                    (avgFps > 0 ? Format(", AvgFPS={0}", avgFps) : QString()));
    if (const Ref<QualityManager> quality = QualityManager::Instance()) {
        quality->SetProfile(static_cast<int>(next));
    }
    // Samples taken under the old profile could otherwise cause a second step in the next frame,
    // before the new one has shown its speed.
    ResetWindows();
}

void PerformanceManager::ResetWindows() {
    incFpsInfo.Reset();
    decFpsInfo.Reset();
}

} // namespace Vexlin
