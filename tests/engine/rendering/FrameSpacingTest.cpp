#include "engine/rendering/DrawingThread.h"
#include "tests/support/engine/EngineTest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Vexlin::Testing {
namespace {

/// A window filled with one rectangle, drawn whenever it changes.
class FrameSpacing : public EngineTest {
protected:
    /// Shows the window with its rectangle, whose item it gives.
    QQuickItem* ShowRectangle() {
        rectangle = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
        ShowWindow();
        Engine::Window()->SetDrawsChanges(true);
        return rectangle->Item();
    }

private:
    Ref<SceneObject> rectangle;
};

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
constexpr unsigned long LookEveryMicroseconds = 500;

/// Handles Qt's events, in real time, until the condition holds or the patience runs out. It sleeps a little
/// between looks: a drawing thread of the lowest priority that shares the main thread's processor runs only
/// while the main thread does not.
bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < PatienceMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
        if (!condition()) {
            QThread::usleep(LookEveryMicroseconds);
        }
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

    /// Read before the lock is taken: the main thread takes it to look at the times while it changes what
    /// is shown, and one kept from a processor while it holds it would otherwise have the frame noted late.
    void Note(QList<qint64>& times) {
        const qint64 now = clock.elapsed();
        const QMutexLocker locked(&lock);
        times.append(now);
    }

    /// The last frame swapped before `time`, if any.
    std::optional<qint64> SwapBefore(qint64 time) const { return LastBefore(swaps, time); }
    /// The last sync begun before `time`, if any.
    std::optional<qint64> SyncBefore(qint64 time) const { return LastBefore(syncs, time); }

private:
    static std::optional<qint64> LastBefore(const QList<qint64>& times, qint64 time) {
        std::optional<qint64> last;
        for (const qint64 each : times) {
            if (each <= time) {
                last = each;
            }
        }
        return last;
    }
};

/// A window whose every frame takes long to draw while the main thread changes what it shows every few
/// milliseconds: when each sync began and each frame was swapped, and the longest the main thread was kept by
/// a change when no exposure came between.
class ChangesWhileDrawing {
public:
    ChangesWhileDrawing(PhoneWindow* window, QQuickItem* item) : window(window), item(item) {
        times->clock.start();
    }

    ~ChangesWhileDrawing() { Stop(); }

    /// Draws one frame first, at the window's usual pace: the first frames make the drawing code, which takes
    /// long on a loaded machine.
    bool DrawFirst() {
        const QMetaObject::Connection first = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [times = times] { times->Note(times->swaps); },
            Qt::DirectConnection);
        item->setProperty("color", QColor("blue"));
        const bool drew = WaitFor([&] {
            const QMutexLocker locked(&times->lock);
            return !times->swaps.isEmpty();
        });
        QObject::disconnect(first);
        const QMutexLocker locked(&times->lock);
        times->swaps.clear();
        return drew;
    }

    /// Makes the changes, with each frame drawn slowly, until two syncs have come clear of exposures: other
    /// windows of the display can expose this one at any time while tests run beside it. Frames begun after
    /// it returns are quick, and their syncs and swaps are still noted.
    void Run() {
        // The drawing thread may still be in a handler as it is disconnected.
        connections = {QObject::connect(
                           window, &QQuickWindow::beforeSynchronizing, window,
                           [times = times] { times->Note(times->syncs); }, Qt::DirectConnection),
                       QObject::connect(
                           window, &QQuickWindow::beforeRendering, window,
                           [] { QThread::msleep(DrawingMilliseconds); }, Qt::DirectConnection),
                       QObject::connect(
                           window, &QQuickWindow::frameSwapped, window,
                           [times = times] { times->Note(times->swaps); }, Qt::DirectConnection)};
        window->installEventFilter(&exposures);
        const qint64 start = times->clock.elapsed();
        while (times->clock.elapsed() - start < ChangingMilliseconds ||
               (ClearSyncsBefore(times->clock.elapsed()).size() < 2 &&
                times->clock.elapsed() - start < MostChangingMilliseconds)) {
            const qint64 before = times->clock.elapsed();
            item->setProperty("color", QColor::fromHsv(int(before % 360), 255, 255));
            QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
            const qint64 after = times->clock.elapsed();
            if (!exposures.Between(before, after)) {
                longestHold = std::max(longestHold, after - before);
            }
        }
        end = times->clock.elapsed();
        QObject::disconnect(connections[1]);
    }

    /// Handles the events that are pending once the run ends, for at most as long as a slow frame takes.
    void HandlePendingEvents() {
        QCoreApplication::processEvents(QEventLoop::AllEvents, DrawingMilliseconds);
    }

    /// Stops noting the window's frames and exposures.
    void Stop() {
        window->removeEventFilter(&exposures);
        for (const QMetaObject::Connection& connection : std::exchange(connections, {})) {
            QObject::disconnect(connection);
        }
    }

    /// The syncs of the run that follow a swap, each with the swap before it, where no exposure came between.
    QList<std::pair<qint64, qint64>> ClearSyncs() const { return ClearSyncsBefore(end); }

    const std::shared_ptr<DrawingTimes> times = std::make_shared<DrawingTimes>();
    Exposures exposures{times->clock};
    qint64 longestHold = 0;

private:
    QList<std::pair<qint64, qint64>> ClearSyncsBefore(qint64 before) const {
        QList<std::pair<qint64, qint64>> clear;
        const QMutexLocker locked(&times->lock);
        for (const qint64 sync : times->syncs) {
            // An exposure that comes while a frame is drawn is handled at its end, whenever it came: the
            // frame's own sync is where to look from.
            const std::optional<qint64> ended = times->SwapBefore(sync);
            const std::optional<qint64> began = ended ? times->SyncBefore(*ended - 1) : std::nullopt;
            if (ended && sync < before &&
                !exposures.Between(began.value_or(*ended - DrawingMilliseconds), sync)) {
                clear.append({*ended, sync});
            }
        }
        return clear;
    }

    PhoneWindow* const window;
    QQuickItem* const item;
    QList<QMetaObject::Connection> connections;
    qint64 end = 0;
};

// Start-up spaces its frames so that the main thread keeps the time between them for its own work. Under the
// threaded loop a frame goes on being drawn after its sync: the next sync waits for the spacing after that
// frame's end, and the main thread makes its changes meanwhile instead of waiting in the sync for the
// drawing to end. The threaded copy of the rendering tests runs this (DrawingThreadTest).
TEST_F(FrameSpacing, AFrameStillBeingDrawnHoldsBackTheNextSyncButNotTheMainThread) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws each frame itself under the basic loop.";
    }
    QQuickItem* const rectangle = ShowRectangle();
    PhoneWindow* const window = Engine::Window();
    ChangesWhileDrawing changes(window, rectangle);
    ASSERT_TRUE(changes.DrawFirst());
    window->SetFrameSpacing(Spacing);
    changes.Run();
    changes.HandlePendingEvents();
    const std::shared_ptr<DrawingTimes>& times = changes.times;

    // A grab draws without swapping a frame, and must not hold the next change back as one still being drawn.
    window->grabWindow();
    const qsizetype swapsBefore = [&] {
        const QMutexLocker locked(&times->lock);
        return times->swaps.size();
    }();
    QElapsedTimer sinceGrab;
    sinceGrab.start();
    rectangle->setProperty("color", QColor("green"));
    while (sinceGrab.elapsed() < 4 * DrawnAfterGrab) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
        const QMutexLocker locked(&times->lock);
        if (times->swaps.size() > swapsBefore) {
            break;
        }
    }
    EXPECT_LT(sinceGrab.elapsed(), DrawnAfterGrab) << "The change after a grab waited.";
    window->SetFrameSpacing({});
    changes.Stop();

    const QList<std::pair<qint64, qint64>> spaced = changes.ClearSyncs();
    const QMutexLocker locked(&times->lock);
    EXPECT_LT(changes.longestHold, LongestHold)
        << "The main thread waited in a sync for a frame being drawn. Syncs "
        << testing::PrintToString(times->syncs) << ", swaps " << testing::PrintToString(times->swaps);
    ASSERT_GE(times->swaps.size(), 2);
    for (const auto& [ended, sync] : spaced) {
        EXPECT_GE(sync - ended, Spacing.count() - TimerSlack) << "The sync at " << sync << " ms";
    }
    EXPECT_GE(spaced.size(), 2) << "Exposures " << testing::PrintToString(changes.exposures.times);
}

// While start-up opens its first screen there is no spacing, but a change that comes while a frame is being
// drawn waits for that frame's end rather than hold the main thread in the sync until then, and the end of
// the frame draws it at once.
TEST_F(FrameSpacing, WithoutASpacingAFrameStillBeingDrawnCanHoldBackTheNextSyncUntilItEnds) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws each frame itself under the basic loop.";
    }
    // A change that no frame's end asks for is drawn once the frame has lasted the longest a frame may, a
    // second from the start of its drawing: the end asks well before that, even on a loaded machine.
    constexpr qint64 UnaskedSyncAfterEnd = 1000 - DrawingMilliseconds;
    constexpr qint64 SyncAfterEnd = UnaskedSyncAfterEnd / 2;
    QQuickItem* const rectangle = ShowRectangle();
    PhoneWindow* const window = Engine::Window();
    ChangesWhileDrawing changes(window, rectangle);
    ASSERT_TRUE(changes.DrawFirst());
    window->SetWaitsForDrawnFrame(true);
    changes.Run();
    window->SetWaitsForDrawnFrame(false);
    changes.HandlePendingEvents();
    changes.Stop();

    const QList<std::pair<qint64, qint64>> drawn = changes.ClearSyncs();
    const std::shared_ptr<DrawingTimes>& times = changes.times;
    const QMutexLocker locked(&times->lock);
    EXPECT_LT(changes.longestHold, LongestHold)
        << "The main thread waited in a sync for a frame being drawn. Syncs "
        << testing::PrintToString(times->syncs) << ", swaps " << testing::PrintToString(times->swaps);
    for (const auto& [ended, sync] : drawn) {
        EXPECT_LT(sync - ended, SyncAfterEnd)
            << "The change waited past the end of the frame, to " << sync << " ms";
    }
    EXPECT_GE(drawn.size(), 2) << "Exposures " << testing::PrintToString(changes.exposures.times);
}

// The main thread is let go as a sync ends, and the drawing thread only then goes on to draw what it took. On
// a loaded machine it may wait a while for a processor first: a change that comes meanwhile must still wait
// for that frame, spaced or not, rather than sync at once and hold the main thread until the frame is drawn.
// Here the drawing thread shares one processor with the main thread, at the lowest priority, so that it
// stands still just after each sync while the main thread runs.
TEST_F(FrameSpacing, AChangeJustAfterASyncWaitsForTheFrameThatSyncBegan) {
    if (!DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The main thread draws each frame itself under the basic loop.";
    }
    QQuickItem* const rectangle = ShowRectangle();
    PhoneWindow* const window = Engine::Window();
    struct Frames {
        std::atomic<int> synced = 0;
        /// The syncs there had been when the last frame swapped, and when the change was made.
        std::atomic<int> swappedAfter = 0;
        std::atomic<int> changedAfter = 0;
        std::atomic<bool> armed = false;
        std::atomic<bool> slowed = false;
        std::atomic<pid_t> drawing = 0;
        std::atomic<qint64> held = -1;
        cpu_set_t processor{};
        cpu_set_t allowed{};
    };
    const auto frames = std::make_shared<Frames>();
    CPU_SET(sched_getcpu(), &frames->processor);
    ASSERT_EQ(sched_getaffinity(0, sizeof(frames->allowed), &frames->allowed), 0);
    ASSERT_EQ(sched_setaffinity(0, sizeof(frames->processor), &frames->processor), 0);
    const QList<QMetaObject::Connection> connections{
        QObject::connect(
            window, &QQuickWindow::beforeFrameBegin, window,
            [frames] {
                if (!frames->slowed) {
                    frames->drawing = gettid();
                    const sched_param priority{};
                    sched_setaffinity(0, sizeof(frames->processor), &frames->processor);
                    sched_setscheduler(0, SCHED_IDLE, &priority);
                    frames->slowed = true;
                }
            },
            Qt::DirectConnection),
        // Still in the sync: the change is made as the main thread is let go.
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [frames, window, item = rectangle] {
                ++frames->synced;
                if (!frames->armed.exchange(false)) {
                    return;
                }
                QMetaObject::invokeMethod(
                    window,
                    [frames, window, item] {
                        frames->changedAfter = frames->synced.load();
                        item->setProperty("color", QColor("green"));
                        QElapsedTimer held;
                        held.start();
                        QEvent request(QEvent::UpdateRequest);
                        QCoreApplication::sendEvent(window, &request);
                        frames->held = held.elapsed();
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window, [] { QThread::msleep(DrawingMilliseconds); },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [frames] { frames->swappedAfter = frames->synced.load(); }, Qt::DirectConnection)};
    // Once the change has been made, the drawing thread may draw as fast as ever again: on a loaded machine,
    // other processes sharing its processor could otherwise keep it from its next frames for longer than any
    // patience. Only a privileged process may raise a thread from the lowest priority; any other lets it use
    // every processor, where it runs whenever one of them is idle.
    const auto hurry = [&] {
        const sched_param priority{};
        sched_setscheduler(frames->drawing, SCHED_OTHER, &priority);
        sched_setaffinity(frames->drawing, sizeof(frames->allowed), &frames->allowed);
    };
    const auto holdAfterSync = [&] {
        // The next frame slows the drawing thread.
        frames->slowed = false;
        rectangle->setProperty("color", QColor("blue"));
        EXPECT_TRUE(WaitFor([&] { return frames->slowed.load(); }));
        frames->held = -1;
        frames->armed = true;
        rectangle->setProperty("color", QColor("red"));
        EXPECT_TRUE(WaitFor([&] { return frames->held >= 0; }));
        hurry();
        // The change waits for the frame's end, or at most the spacing after it, and is then drawn. Another
        // window of the display can expose this one meanwhile, and Qt draws the change in that frame instead.
        EXPECT_TRUE(WaitFor([&] { return frames->swappedAfter > frames->changedAfter; }))
            << "The change after sync " << frames->changedAfter << " was never drawn; the last frame swapped "
            << "after sync " << frames->swappedAfter;
        return frames->held.load();
    };

    window->SetFrameSpacing(Spacing);
    EXPECT_LT(holdAfterSync(), LongestHold)
        << "Spaced, the main thread waited in a sync for the frame before.";
    window->SetFrameSpacing({});
    window->SetWaitsForDrawnFrame(true);
    EXPECT_LT(holdAfterSync(), LongestHold) << "The main thread waited in a sync for the frame before.";
    window->SetWaitsForDrawnFrame(false);

    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
    sched_setaffinity(0, sizeof(frames->allowed), &frames->allowed);
}

// A frame that has nothing new to show ends without a swap under the basic loop. It is not one still being
// drawn: a change after it is drawn as soon as the spacing after the last swap allows.
TEST_F(FrameSpacing, AFrameEndedWithoutASwapDoesNotHoldTheNextChangeBack) {
    QQuickItem* const rectangle = ShowRectangle();
    PhoneWindow* const window = Engine::Window();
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
    rectangle->setProperty("color", QColor("blue"));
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
    rectangle->setProperty("color", QColor("green"));
    ASSERT_TRUE(WaitFor([&] { return frames->swapped > swappedBefore; }));
    EXPECT_LT(sinceChange.elapsed(), DrawnAfterGrab) << "The change after a frame without a swap waited.";

    window->SetFrameSpacing({});
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
}

} // namespace
} // namespace Vexlin::Testing
