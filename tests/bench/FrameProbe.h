#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace Vexlin::Bench {

/// Tells the benchmark, on standard output, what a window does: each line is "=bench= KEY VALUE", flushed at
/// once, so that the parent can time it as it arrives. Both the app and the plain Qt baseline use it, so that
/// the two are measured alike.
class FrameProbe : public QObject {
public:
    explicit FrameProbe(QQuickWindow* window);

    /// How long a fling measurement lasts, the same for the app and the baseline.
    static constexpr double FlingSeconds = 8;
    /// How long a 3D card is turned, the same for the app and the baseline.
    static constexpr double TurnSeconds = 8;
    /// How long a grid is given to show its first pictures before the fling.
    static constexpr int SettleMilliseconds = 1500;

    static void Report(const char* key, double value = 0);
    /// Reports words rather than a number, on one line.
    static void ReportText(const char* key, const QString& words);
    /// Ends the process's event loop, and so the run.
    static void Finish();

    /// The resident memory of the process, in bytes.
    static double ResidentBytes();
    /// The processor time of the whole process so far, in seconds.
    static double ProcessSeconds();

    /// Presses and lets go at a point of the window, through the window system's own entry.
    static void Click(QWindow* window, QPointF position);

    /// Counts frames and processor time for `seconds` of a still window, reports them, then finishes.
    void WatchStill(double seconds);

    /// The way a fling's drags go. Onward runs on through a long list, every fourth drag going back. To and
    /// fro goes on twice, then back and on by turns, so that the list swings between one drag's way from its
    /// top and two, and a list too short for the onward way comes to neither of its ends.
    enum class FlingPath { Onward, ToAndFro };

    /// Flings the window's middle up and down with the mouse for `seconds`, measuring the main thread's time
    /// for each frame, then reports the median, the 99th percentile, the same of the time summed over each
    /// refresh of a 60 Hz display ("refresh-median", "refresh-p99"), the processor time a second of the
    /// whole process ("process-per-second") and of its main, drawing and rasteriser threads and the rest,
    /// and the resident memory, and finishes.
    void Fling(double seconds, FlingPath path = FlingPath::Onward);

    /// Holds the mouse down in the window's middle and sweeps it from side to side for `seconds`, so that a
    /// 3D card under it keeps turning; measures and reports as `Fling` does, and the whole process's
    /// processor time a frame ("process-frame"), then finishes.
    void Turn(double seconds);

    /// Called once, at the first frame that reaches the screen.
    std::function<void()> firstFrame;
    /// Called once a fling or a turn has reported its frames, before the run finishes.
    std::function<void()> measured;

private:
    void OnFrameSwapped();
    void Drag(int step, double direction, double from, qint64 stamp);
    void Sweep(double seconds);
    void StartRecording();
    void ReportFrames();

    /// When each frame was swapped while a fling or a turn is recorded, by the clock of the thread that
    /// swapped it, which is not the main one when another thread draws. Only then: the rounds run for many
    /// minutes, and the times of all their frames would grow the memory that they measure.
    void OnFrameSwappedThere();
    void ReportPace();

    QPointer<QQuickWindow> window;
    std::mutex swapsLock;
    std::vector<std::chrono::steady_clock::time_point> swaps;
    bool pacing = false;
    bool sawFirstFrame = false;
    bool recording = false;
    int framesCounted = 0;
    double lastThreadSeconds = 0;
    std::vector<double> frameSeconds;
    /// When each of `frameSeconds` came to the main thread, in seconds from the recording's start.
    std::vector<double> frameTimes;
    /// The processor time of the process and of its threads by their kind as the recording started, and
    /// how long it has run.
    double processBefore = 0;
    double mainBefore = 0;
    double drawingBefore = 0;
    double rasteriserBefore = 0;
    QElapsedTimer recordedFor;
};

} // namespace Vexlin::Bench
