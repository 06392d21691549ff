#include "engine/rendering/DrawingThread.h"
#include "tests/support/engine/EngineTest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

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
constexpr int ChangeEveryMilliseconds = 5;
/// What a timer may fire early by, and what the main thread may be kept by besides a sync.
constexpr qint64 TimerSlack = 5;
constexpr qint64 LongestHold = DrawingMilliseconds / 2;
/// How soon a change after a grab is drawn, once frames are quick again.
constexpr qint64 DrawnAfterGrab = 250;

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
    window->SetFrameSpacing(Spacing);
    // The drawing thread may still be in a handler as it is disconnected.
    const auto times = std::make_shared<DrawingTimes>();
    times->clock.start();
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

    qint64 longestHold = 0;
    QElapsedTimer changing;
    changing.start();
    for (int change = 0; changing.elapsed() < ChangingMilliseconds; ++change) {
        const qint64 before = changing.elapsed();
        root->Item()->setProperty("color", QColor::fromHsv(change % 360, 255, 255));
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
        longestHold = std::max(longestHold, changing.elapsed() - before);
    }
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
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }

    EXPECT_LT(longestHold, LongestHold) << "The main thread waited in a sync for a frame being drawn.";
    const QMutexLocker locked(&times->lock);
    ASSERT_GE(times->swaps.size(), 2);
    int spaced = 0;
    for (const qint64 sync : times->syncs) {
        const std::optional<qint64> ended = times->SwapBefore(sync);
        if (ended && sync < ChangingMilliseconds) {
            EXPECT_GE(sync - *ended, Spacing.count() - TimerSlack) << "The sync at " << sync << " ms";
            ++spaced;
        }
    }
    EXPECT_GE(spaced, 2);
}

} // namespace
} // namespace Vexlin::Testing
