#pragma once

#include "core/performance/FpsInfo.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"

namespace Vexlin {

/// A state's number is the index of its quality profile.
enum class PerformanceState { None = -1, Poor, Low, Medium, Good, Full };

/// Steps the quality profile up while frames come fast, and down while they come slowly. It times the frame
/// loop, which runs whether or not anything is drawn, so a still screen counts as a fast one: while the loop
/// idles, each frame counts as fast as its work would let frames come (`Clock::SmoothDeltaTime`), and for the
/// time that it covers, so the profile climbs back as soon on a still screen as on a moving one.
class PerformanceManager : public MonoBehaviourSingleton<PerformanceManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override;

    /// Does nothing while the monitor runs.
    void StartMonitor();
    void StopMonitor();

    PerformanceState State() const { return state; }
    /// The most frames a second that the display and the quality profile allow.
    static float RefreshRate();

    /// The averages of the raising and the lowering window, once each has filled.
    std::optional<float> HighAvgFps() const { return incFpsInfo.AvgFpsOver(updateIntervalInc); }
    std::optional<float> LowAvgFps() const { return decFpsInfo.AvgFpsOver(updateIntervalDec); }
    /// The same as shares of the refresh rate; 0 until then.
    float HighPerformance() const { return HighAvgFps().value_or(0) / RefreshRate(); }
    float LowPerformance() const { return LowAvgFps().value_or(0) / RefreshRate(); }

    /// The older load check's last measure of a frame, and its share of the time that a frame may take.
    Seconds PerformanceTime() const { return perfTime; }
    float Perc() const { return perc; }

protected:
    void OnDestroy() override { StopMonitor(); }

private:
    enum class Direction { Down, Up };

    Routine Monitor();
    void ReadSettings();
    void SampleFrame();
    Routine CheckLoad();
    void SwitchState(Direction direction, float avgFps);
    void SetPerformanceState(PerformanceState next, float avgFps);
    void ResetWindows();

    bool useObsoleteCheck = false;
    float updateIntervalInc = 0;
    float updateIntervalDec = 0;
    float highGate = 0;
    float lowGate = 0;
    int minQuality = 0;
    float settingsUpdateDt = 0;

    PerformanceState state = PerformanceState::None;
    FpsInfo incFpsInfo;
    FpsInfo decFpsInfo;
    Seconds perfTime{0};
    float perc = 0;
    Routine checkLoadCoroutine;
};

} // namespace Vexlin
