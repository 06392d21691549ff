#include "tests/bench/FrameProbe.h"

#include "tests/bench/FramesShown.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace Vexlin::Bench {
namespace {

constexpr int MillisecondsPerSecond = 1000;
/// The display that the frames are counted against shows a new picture 60 times a second.
constexpr double RefreshSeconds = 1.0 / 60;
/// A fling: the mouse travels this share of the window's height in this many moves, one every few
/// milliseconds, and lets go while still moving.
constexpr double DragShare = 0.5;
constexpr int DragMoves = 8;
constexpr int MoveMilliseconds = 8;
/// From one fling to the next, which the list is still coasting from.
constexpr int FlingMilliseconds = 600;
/// Where a drag back to earlier cards starts: a little below the window's middle, where the app's grid lies
/// under its header, and on past the window's bottom edge, as a mouse held down may. Started above the
/// middle, it would press on the header and leave the grid as it was.
constexpr double BackDragStartShare = 0.55;
/// A turn: the mouse sweeps this share of the window's width to each side of its middle, once there and
/// back in this time, moving as often as a finger is sampled.
constexpr double SweepShare = 0.4;
constexpr double SweepSeconds = 2;
constexpr int SweepMoveMilliseconds = 16;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// The processor time of each of the process's threads, in seconds, by their kind.
struct ThreadTimes {
    double main = 0;
    double drawing = 0;
    double rasteriser = 0;
};

/// Read from the system's account of each thread. The rasteriser's are Mesa's software rasteriser's own;
/// a thread that ended meanwhile counts with the rest of the process.
ThreadTimes ThreadSecondsByKind() {
    ThreadTimes times;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QString process = QString::number(getpid());
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/self/task/" + thread + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray line = stat.readAll();
        const qsizetype nameStart = line.indexOf('(');
        const qsizetype nameEnd = line.lastIndexOf(')');
        if (nameStart < 0 || nameEnd < nameStart) {
            continue;
        }
        const QByteArray name = line.mid(nameStart + 1, nameEnd - nameStart - 1);
        // After the name: the state, then ten more fields before the user and system times.
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        const double seconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
        if (thread == process) {
            times.main += seconds;
        } else if (name.startsWith("QSGRenderThread")) {
            times.drawing += seconds;
        } else if (name.startsWith("llvmpipe")) {
            times.rasteriser += seconds;
        }
    }
    return times;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto index = std::min(values.size() - 1, std::size_t(share * double(values.size())));
    return values[index];
}

/// Milliseconds on the clock that the mouse's events are stamped by.
qint64 MouseClock() {
    static const QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return sinceStart.elapsed();
}

/// Through the window system's own entry, as a real mouse comes, stamped with the time that the mouse was
/// there (now, unless given), which a fling's speed is measured by.
void SendMouse(QWindow* window, QEvent::Type type, QPointF position, qint64 stamp = MouseClock()) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, ulong(stamp), position, window->mapToGlobal(position), held, changed, type);
}

} // namespace

FrameProbe::FrameProbe(QQuickWindow* window) : window(window) {
    connect(window, &QQuickWindow::frameSwapped, this, &FrameProbe::OnFrameSwapped);
    connect(window, &QQuickWindow::frameSwapped, this, &FrameProbe::OnFrameSwappedThere,
            Qt::DirectConnection);
}

void FrameProbe::OnFrameSwappedThere() {
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock locked(swapsLock);
    if (pacing) {
        swaps.push_back(now);
    }
}

/// What a user sees of the frames: a display that shows a new picture 60 times a second shows the last one
/// again for each refresh that passes without one, and so loses a frame.
void FrameProbe::ReportPace() {
    std::vector<double> intervals;
    std::vector<double> swapped;
    {
        const std::scoped_lock locked(swapsLock);
        pacing = false;
        for (std::size_t index = 0; index < swaps.size(); ++index) {
            swapped.push_back(std::chrono::duration<double>(swaps[index] - swaps.front()).count());
            if (index > 0) {
                intervals.push_back(swapped[index] - swapped[index - 1]);
            }
        }
    }
    double lost = 0;
    double late = 0;
    for (const double interval : intervals) {
        lost += std::max(0.0, std::round(interval / RefreshSeconds) - 1);
        late += interval > 1.5 * RefreshSeconds ? 1 : 0;
    }
    // The refreshes keep a pace of their own, which nothing here tells: one counted from the first frame's
    // swap would have every swap of a steady pace fall on a refresh.
    const double shown = intervals.empty() ? 0 : FramesShown(swapped, RefreshSeconds);
    Report("frames-shown", shown);
    Report("frames-lost", lost);
    Report("frames-late", late);
    Report("interval-median", Percentile(intervals, 0.5));
    Report("interval-p99", Percentile(intervals, 0.99));
    Report("interval-longest", Percentile(intervals, 1));
}

void FrameProbe::Report(const char* key, double value) {
    std::printf("=bench= %s %.9g\n", key, value);
    std::fflush(stdout);
}

void FrameProbe::ReportText(const char* key, const QString& words) {
    QString line = words;
    std::printf("=bench= %s %s\n", key, qUtf8Printable(line.replace('\n', ' ')));
    std::fflush(stdout);
}

void FrameProbe::Finish() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

double FrameProbe::ResidentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
}

double FrameProbe::ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void FrameProbe::Click(QWindow* window, QPointF position) {
    SendMouse(window, QEvent::MouseButtonPress, position);
    SendMouse(window, QEvent::MouseButtonRelease, position);
}

void FrameProbe::WatchStill(double seconds) {
    framesCounted = 0;
    const double processorBefore = ProcessSeconds();
    QTimer::singleShot(int(seconds * MillisecondsPerSecond), this, [this, seconds, processorBefore] {
        Report("still-frames", framesCounted);
        Report("still-core-share", (ProcessSeconds() - processorBefore) / seconds);
        Finish();
    });
}

void FrameProbe::Fling(double seconds, FlingPath path) {
    StartRecording();
    const int flings = std::max(1, int(seconds * MillisecondsPerSecond) / FlingMilliseconds);
    const qint64 start = MouseClock();
    // Qt lets a timer of two seconds or more fire up to a twentieth of its time early or late, so as to share
    // its wake-ups with others: a drag's events would then come all in one millisecond, or a move before its
    // press. A finger's come in order and in time, each stamped with when it was made, even when the app is
    // too busy to take them as they come.
    for (int fling = 0; fling < flings; ++fling) {
        // Onward, every fourth fling goes back, so that the list turns as well as runs; to and fro, the list
        // swings between one fling's way and two from its top.
        const bool back = path == FlingPath::Onward ? fling % 4 == 3 : fling >= 2 && fling % 2 == 0;
        const double direction = back ? -1 : 1;
        for (int step = 0; step <= DragMoves + 1; ++step) {
            const int due = fling * FlingMilliseconds + step * MoveMilliseconds;
            const double from = back ? BackDragStartShare : 0.5 + DragShare / 2;
            QTimer::singleShot(
                due, Qt::PreciseTimer, this,
                [this, step, direction, from, stamp = start + due] { Drag(step, direction, from, stamp); });
        }
    }
    QTimer::singleShot(int(seconds * MillisecondsPerSecond), Qt::PreciseTimer, this,
                       [this] { ReportFrames(); });
}

void FrameProbe::Turn(double seconds) {
    if (!window) {
        return;
    }
    StartRecording();
    SendMouse(window, QEvent::MouseButtonPress, {window->width() / 2.0, window->height() / 2.0});
    auto* sweep = new QTimer(this);
    QElapsedTimer sweeping;
    sweeping.start();
    const double processorBefore = ProcessSeconds();
    connect(sweep, &QTimer::timeout, this, [this, sweep, sweeping, seconds, processorBefore] {
        const double elapsed = double(sweeping.elapsed()) / MillisecondsPerSecond;
        if (elapsed < seconds) {
            Sweep(elapsed);
            return;
        }
        sweep->stop();
        if (window) {
            SendMouse(window, QEvent::MouseButtonRelease, {window->width() / 2.0, window->height() / 2.0});
        }
        Report("process-frame",
               (ProcessSeconds() - processorBefore) / double(std::max<std::size_t>(1, frameSeconds.size())));
        ReportFrames();
    });
    sweep->start(SweepMoveMilliseconds);
}

/// Where the mouse is `seconds` into a turn: from the middle to one side, to the other and back, at an even
/// pace, on the window's middle line.
void FrameProbe::Sweep(double seconds) {
    if (!window) {
        return;
    }
    const double phase = std::fmod(seconds / SweepSeconds, 1.0);
    const double across = phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
    const QPointF position(window->width() * (0.5 + SweepShare * across), window->height() / 2.0);
    SendMouse(window, QEvent::MouseMove, position);
}

void FrameProbe::StartRecording() {
    frameSeconds.clear();
    frameTimes.clear();
    recording = true;
    lastThreadSeconds = ThreadSeconds();
    processBefore = ProcessSeconds();
    const ThreadTimes threads = ThreadSecondsByKind();
    mainBefore = threads.main;
    drawingBefore = threads.drawing;
    rasteriserBefore = threads.rasteriser;
    recordedFor.start();
    const std::scoped_lock locked(swapsLock);
    swaps.clear();
    pacing = true;
}

void FrameProbe::ReportFrames() {
    recording = false;
    const double seconds = std::max(1e-3, double(recordedFor.nsecsElapsed()) / 1e9);
    const double process = ProcessSeconds() - processBefore;
    const ThreadTimes threads = ThreadSecondsByKind();
    const double main = threads.main - mainBefore;
    const double drawing = threads.drawing - drawingBefore;
    const double rasteriser = threads.rasteriser - rasteriserBefore;
    Report("process-per-second", process / seconds);
    Report("main-per-second", main / seconds);
    Report("drawing-per-second", drawing / seconds);
    Report("rasteriser-per-second", rasteriser / seconds);
    Report("others-per-second", std::max(0.0, process - main - drawing - rasteriser) / seconds);
    Report("frame-median", Percentile(frameSeconds, 0.5));
    Report("frame-p99", Percentile(frameSeconds, 0.99));
    const std::vector<double> refreshSums = RefreshSums(frameTimes, frameSeconds, RefreshSeconds);
    Report("refresh-median", Percentile(refreshSums, 0.5));
    Report("refresh-p99", Percentile(refreshSums, 0.99));
    Report("frames", double(frameSeconds.size()));
    ReportPace();
    Report("resident", ResidentBytes());
    if (measured) {
        measured();
    }
    Finish();
}

/// Step 0 presses, steps 1 to DragMoves move, and the one after lets go, each stamped `stamp` on the mouse's
/// clock. Direction 1 drags upwards, towards later cards, and -1 back, from the share `from` of the window's
/// height.
void FrameProbe::Drag(int step, double direction, double from, qint64 stamp) {
    if (!window) {
        return;
    }
    const double height = window->height();
    const double startY = height * from;
    const QPointF position(window->width() / 2.0,
                           startY - direction * height * DragShare * std::min(step, DragMoves) / DragMoves);
    if (step == 0) {
        SendMouse(window, QEvent::MouseButtonPress, position, stamp);
    } else if (step <= DragMoves) {
        SendMouse(window, QEvent::MouseMove, position, stamp);
    } else {
        SendMouse(window, QEvent::MouseButtonRelease, position, stamp);
    }
}

void FrameProbe::OnFrameSwapped() {
    ++framesCounted;
    if (!sawFirstFrame) {
        sawFirstFrame = true;
        Report("first-frame");
        if (firstFrame) {
            firstFrame();
        }
    }
    if (recording) {
        const double now = ThreadSeconds();
        frameSeconds.push_back(now - lastThreadSeconds);
        frameTimes.push_back(double(recordedFor.nsecsElapsed()) / 1e9);
        lastThreadSeconds = now;
    }
}

} // namespace Vexlin::Bench
