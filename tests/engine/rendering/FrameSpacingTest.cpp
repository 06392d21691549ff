#include "engine/rendering/DrawingThread.h"
#include "tests/support/engine/EngineTest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Vexlin::Testing {
namespace {

using FrameSpacing = EngineTest;

constexpr std::chrono::milliseconds Spacing{50};
/// As long as a software renderer's slowest frames at start-up, so that the main thread has many changes to
/// make while one is drawn.
constexpr int DrawingMilliseconds = 300;
constexpr int ChangingMilliseconds = 1500;
constexpr int MostChangingMilliseconds = 6000;
constexpr int ChangeEveryMilliseconds = 5;
/// What a timer may fire early by, and what the main thread may be kept by besides a sync.
constexpr qint64 TimerSlack = 5;
constexpr qint64 LongestHold = DrawingMilliseconds / 2;
/// How soon a change after a grab, or after a frame that ended without a swap, is drawn once frames are quick
/// again.
constexpr qint64 DrawnAfterGrab = 250;
constexpr int PatienceMilliseconds = 10'000;

/// Handles Qt's events, in real time, until the condition holds or the patience runs out.
bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < PatienceMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
    }
    return condition();
}

/// When the window was exposed, which Qt draws at once whatever the spacing, holding the main thread until
/// the frame is drawn: other windows of the display come and go as tests run beside this one.
class Exposures : public QObject {
public:
    explicit Exposures(const QElapsedTimer& clock) : clock(clock) {}

    QList<qint64> times;

    /// Whether the window was exposed from `from` to `to`.
    bool Between(qint64 from, qint64 to) const {
        return std::ranges::any_of(times, [&](qint64 time) { return time >= from && time <= to; });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            times.append(clock.elapsed());
        }
        return false;
    }

private:
    const QElapsedTimer& clock;
};

/// When the thread that draws began each sync and swapped each frame, on one clock.
struct DrawingTimes {
    QElapsedTimer clock;
    QMutex lock;
    QList<qint64> syncs;
    QList<qint64> swaps;

    void Note(QList<qint64>& times) {
        const QMutexLocker locked(&lock);
        times.append(clock.elapsed());
    }

    /// The last frame swapped before `time`, if any.
    std::optional<qint64> SwapBefore(qint64 time) const {
        std::optional<qint64> last;
        for (const qint64 swap : swaps) {
            if (swap <= time) {
                last = swap;
            }
        }
        return last;
    }
};

// Start-up spaces its frames so that the main thread keeps the time between them for its own work. Under the
// threaded loop a frame goes on being drawn after its sync: the next sync waits for the spacing after that
// frame's end, and the main thread makes its changes meanwhile instead of waiting in the sync for the
// drawing to end. The threaded copy of the rendering tests runs this (DrawingThreadTest).
TEST_F(FrameSpacing, AFrameStillBeingDrawnHoldsBackTheNextSyncButNotTheMainThread) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws each frame itself under the basic loop.";
    }
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    window->SetDrawsChanges(true);
    // The drawing thread may still be in a handler as it is disconnected.
    const auto times = std::make_shared<DrawingTimes>();
    times->clock.start();
    // The first frames make the drawing code, which takes long on a loaded machine.
    const QMetaObject::Connection first = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [times] { times->Note(times->swaps); },
        Qt::DirectConnection);
    root->Item()->setProperty("color", QColor("blue"));
    const bool drewFirst = WaitFor([&] {
        const QMutexLocker locked(&times->lock);
        return !times->swaps.isEmpty();
    });
    QObject::disconnect(first);
    ASSERT_TRUE(drewFirst);
    {
        const QMutexLocker locked(&times->lock);
        times->swaps.clear();
    }
    window->SetFrameSpacing(Spacing);
    const QList<QMetaObject::Connection> connections{
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [times] { times->Note(times->syncs); },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window, [] { QThread::msleep(DrawingMilliseconds); },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [times] { times->Note(times->swaps); },
            Qt::DirectConnection)};

    Exposures exposures(times->clock);
    window->installEventFilter(&exposures);
    // The syncs that follow a swap with no exposure of the window between: only those show the spacing.
    const auto clearSyncs = [&](qint64 before) {
        QList<std::pair<qint64, qint64>> clear;
        const QMutexLocker locked(&times->lock);
        for (const qint64 sync : times->syncs) {
            const std::optional<qint64> ended = times->SwapBefore(sync);
            if (ended && sync < before && !exposures.Between(*ended - DrawingMilliseconds, sync)) {
                clear.append({*ended, sync});
            }
        }
        return clear;
    };
    qint64 longestHold = 0;
    const qint64 start = times->clock.elapsed();
    // Other windows of the display can expose this one at any time while tests run beside it: the changes go
    // on past their time until two syncs have come clear of them.
    while (times->clock.elapsed() - start < ChangingMilliseconds ||
           (clearSyncs(times->clock.elapsed()).size() < 2 &&
            times->clock.elapsed() - start < MostChangingMilliseconds)) {
        const qint64 before = times->clock.elapsed();
        root->Item()->setProperty("color", QColor::fromHsv(int(before % 360), 255, 255));
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
        const qint64 after = times->clock.elapsed();
        if (!exposures.Between(before, after)) {
            longestHold = std::max(longestHold, after - before);
        }
    }
    const qint64 end = times->clock.elapsed();
    QObject::disconnect(connections[1]);
    QCoreApplication::processEvents(QEventLoop::AllEvents, DrawingMilliseconds);

    // A grab draws without swapping a frame, and must not hold the next change back as one still being drawn.
    window->grabWindow();
    const qsizetype swapsBefore = [&] {
        const QMutexLocker locked(&times->lock);
        return times->swaps.size();
    }();
    QElapsedTimer sinceGrab;
    sinceGrab.start();
    root->Item()->setProperty("color", QColor("green"));
    while (sinceGrab.elapsed() < 4 * DrawnAfterGrab) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
        const QMutexLocker locked(&times->lock);
        if (times->swaps.size() > swapsBefore) {
            break;
        }
    }
    EXPECT_LT(sinceGrab.elapsed(), DrawnAfterGrab) << "The change after a grab waited.";
    window->SetFrameSpacing({});
    window->removeEventFilter(&exposures);
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }

    const QList<std::pair<qint64, qint64>> spaced = clearSyncs(end);
    const QMutexLocker locked(&times->lock);
    EXPECT_LT(longestHold, LongestHold)
        << "The main thread waited in a sync for a frame being drawn. Syncs "
        << testing::PrintToString(times->syncs) << ", swaps " << testing::PrintToString(times->swaps);
    ASSERT_GE(times->swaps.size(), 2);
    for (const auto& [ended, sync] : spaced) {
        EXPECT_GE(sync - ended, Spacing.count() - TimerSlack) << "The sync at " << sync << " ms";
    }
    EXPECT_GE(spaced.size(), 2) << "Exposures " << testing::PrintToString(exposures.times);
}

// A frame that has nothing new to show ends without a swap under the basic loop. It is not one still being
// drawn: a change after it is drawn as soon as the spacing after the last swap allows.
TEST_F(FrameSpacing, AFrameEndedWithoutASwapDoesNotHoldTheNextChangeBack) {
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    window->SetDrawsChanges(true);
    // Counted on the drawing thread, which may still be in a handler as it is disconnected.
    struct Frames {
        std::atomic<int> swapped = 0;
        std::atomic<int> ended = 0;
    };
    const auto frames = std::make_shared<Frames>();
    const QList<QMetaObject::Connection> connections{
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [frames] { ++frames->swapped; },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, window, [frames] { ++frames->ended; },
            Qt::DirectConnection)};
    root->Item()->setProperty("color", QColor("blue"));
    ASSERT_TRUE(WaitFor([&] { return frames->swapped > 0; }));
    window->SetFrameSpacing(Spacing);
    QElapsedTimer sinceSwap;
    sinceSwap.start();
    WaitFor([&] { return sinceSwap.elapsed() > 2 * Spacing.count(); });

    const int endedBefore = frames->ended;
    window->requestUpdate();
    ASSERT_TRUE(WaitFor([&] { return frames->ended > endedBefore; }));
    const int swappedBefore = frames->swapped;
    QElapsedTimer sinceChange;
    sinceChange.start();
    root->Item()->setProperty("color", QColor("green"));
    ASSERT_TRUE(WaitFor([&] { return frames->swapped > swappedBefore; }));
    EXPECT_LT(sinceChange.elapsed(), DrawnAfterGrab) << "The change after a frame without a swap waited.";

    window->SetFrameSpacing({});
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
}

} // namespace
} // namespace Vexlin::Testing
