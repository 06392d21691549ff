#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/RendererRenewal.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/EngineTest.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Vexlin::Testing {
namespace {

using Window = EngineTest;

constexpr std::chrono::milliseconds Spacing{250};
constexpr int ChangingMilliseconds = 1000;
constexpr int ChangeEveryMilliseconds = 10;
/// The window system also has the window drawn when it is uncovered, as other windows of the display come
/// and go: where many come and go at once, as when tests run side by side, several frames running.
constexpr int UncoveredFrames = 20;
constexpr int PatienceMilliseconds = 10'000;
/// Qt puts off a window's update by 5 ms after a change.
constexpr int LongerThanQtsDelayMilliseconds = 50;

/// How many events of a type the window has had since the count was last set: by default, how many times it
/// has been exposed.
class EventsCounted : public QObject {
public:
    explicit EventsCounted(QWindow* window, QEvent::Type type = QEvent::Expose) : window(window), type(type) {
        window->installEventFilter(this);
    }
    ~EventsCounted() override { window->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type ? 1 : 0;
        return false;
    }

private:
    QWindow* const window;
    const QEvent::Type type;
};

/// Handles Qt's events, in real time, until the condition holds or the patience runs out.
bool WaitFor(const std::function<bool()>& condition, int patience = PatienceMilliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < patience) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ChangeEveryMilliseconds);
    }
    return condition();
}

// A stream of changes is drawn at most once a spacing, and the last change is drawn once the spacing is over.
TEST_F(Window, SpacesItsFramesAndDrawsTheLastChange) {
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    QQuickItem* const rectangle = root->Item();
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    window->SetDrawsChanges(true);
    window->SetFrameSpacing(Spacing);
    int drawn = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++drawn; });
    ASSERT_TRUE(WaitFor([&] { return drawn > 0; }));

    // The window system also has the window drawn whenever it is uncovered, spacing or not.
    EventsCounted exposures(window);
    drawn = 0;
    QElapsedTimer changing;
    changing.start();
    for (int change = 0; changing.elapsed() < ChangingMilliseconds; ++change) {
        rectangle->setProperty("color", QColor::fromHsv(change % 360, 255, 255));
        WaitFor([] { return false; }, ChangeEveryMilliseconds);
    }
    EXPECT_LE(drawn, ChangingMilliseconds / Spacing.count() + 1 + exposures.count);

    const int drawnWhileChanging = drawn;
    rectangle->setProperty("color", QColor("green"));
    EXPECT_TRUE(WaitFor([&] { return drawn > drawnWhileChanging; }));
}

// While start-up waits for drawn frames, a change that comes while a frame is being drawn waits for its end.
// The thread that draws tells a frame's steps as Qt does, the next frame begun and synced within the
// millisecond that the last one ended in, as it often is when the main thread was waiting to sync.
TEST_F(Window, AFrameSyncedAsTheLastOneEndsIsBeingDrawnUntilItsOwnEnd) {
    if (DrawingThread::IsSeparate()) {
        GTEST_SKIP() << "The thread that draws tells the steps of its own frames.";
    }
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    window->SetDrawsChanges(true);
    int synced = 0;
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] { ++synced; });
    ASSERT_TRUE(WaitFor([&] { return synced > 0; }));
    window->SetWaitsForDrawnFrame(true);

    // The window system has the window drawn whenever it is uncovered, as other windows of the display come
    // and go: a try that saw it exposed tells nothing, and is made again.
    EventsCounted exposures(window);
    bool checked = false;
    for (int attempt = 0; attempt < UncoveredFrames && !checked; ++attempt) {
        emit window->afterFrameEnd();
        emit window->beforeFrameBegin();
        emit window->afterSynchronizing();
        synced = 0;
        exposures.count = 0;
        root->Item()->setProperty("color", QColor::fromHsv(attempt * 60 % 360, 255, 255));
        WaitFor([] { return false; }, 100);
        checked = exposures.count == 0;
        if (checked) {
            EXPECT_EQ(synced, 0) << "The change was synced while the frame was being drawn.";
        }

        emit window->afterFrameEnd();
        EXPECT_TRUE(WaitFor([&] { return synced > 0; }));
    }
    window->SetWaitsForDrawnFrame(false);
    EXPECT_TRUE(checked) << "Every try saw the window exposed.";
}

/// Counts the window's syncs, on the thread that draws, and tells whether a frame is being drawn.
class FramesWatched {
public:
    explicit FramesWatched(QQuickWindow* window) {
        QObject::connect(
            window, &QQuickWindow::beforeFrameBegin, &context, [this] { drawing = true; },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, &context, [this] { ++synced; }, Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, &context, [this] { drawing = false; },
            Qt::DirectConnection);
    }

    QObject context;
    std::atomic<int> synced = 0;
    std::atomic<bool> drawing = false;
};

/// Like `WaitFor`, in an event loop that sleeps while nothing is due, as the app's does.
bool WaitAsleepFor(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    look.start(ChangeEveryMilliseconds);
    QTimer::singleShot(PatienceMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

/// Whether the main thread went to sleep before the window's first update since `Reset`, and how many updates
/// came since: the window, made first, hears that it is going to sleep before this does.
class SleepBeforeUpdate : public QObject {
public:
    explicit SleepBeforeUpdate(QWindow* window) : window(window) {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { slept = true; });
        window->installEventFilter(this);
    }
    ~SleepBeforeUpdate() override { window->removeEventFilter(this); }

    void Reset() {
        slept = false;
        sleptBefore.reset();
        updates = 0;
    }

    std::optional<bool> sleptBefore;
    int updates = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            ++updates;
            if (!sleptBefore) {
                sleptBefore = slept;
            }
        }
        return false;
    }

private:
    QWindow* const window;
    bool slept = false;
};

/// The running loop's frames under the threaded loop, on a window that has drawn its first frame and draws
/// nothing now. A try that saw the window exposed, and so drawn for the window system, tells nothing: `Try`
/// makes its change in a frame's update and hears, as the event loop takes its next event, whether the window
/// stayed covered.
class RunningFrames : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!DrawingThread::IsSeparate()) {
            GTEST_SKIP() << "Where the main thread draws, a change waits for Qt's delay.";
        }
        root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
        window = Engine::Window();
        ShowWindow();
        window->SetDrawsChanges(true);
        frames = std::make_unique<FramesWatched>(window);
        ASSERT_TRUE(WaitFor([&] { return frames->synced > 0 && !frames->drawing; }));
        exposures = std::make_unique<EventsCounted>(window);
    }

    void TearDown() override {
        FrameLoop::Stop();
        EngineTest::TearDown();
    }

    /// Runs frames until a try stayed covered: `change` runs in a frame's update, and `heard` as the event
    /// loop takes its next event after the frame's end.
    bool Try(std::function<void()> change, std::function<void()> heard) {
        FrameLoop::Updating.Add(&listener, [this, change] {
            if (trying || done || frames->drawing || tries == UncoveredFrames) {
                return;
            }
            trying = true;
            ++tries;
            exposures->count = 0;
            root->Item()->setProperty("color", QColor::fromHsv(tries * 60 % 360, 255, 255));
            change();
        });
        FrameLoop::Ended.Add(&listener, [this, heard] {
            if (!std::exchange(trying, false)) {
                return;
            }
            QTimer::singleShot(0, &listener, [this, heard] {
                if (exposures->count == 0 && !done) {
                    done = true;
                    heard();
                }
            });
        });
        FrameLoop::Start();
        WaitFor([this] { return done; });
        FrameLoop::Stop();
        return done;
    }

    /// What a change made just after a frame's end led to, once a try stayed covered.
    struct BetweenFrames {
        bool covered = false;
        int syncedAtChange = 0;
        int syncedAtNextStart = 0;
        int syncedAfterNextFrame = 0;
        /// Whether the window told of a change to draw as the next frame began, which work that shows nothing
        /// rides on.
        bool changesToDrawAtNextStart = false;
        /// Whether the main thread slept before the window's first update after the change, if one came
        /// before the next frame's start.
        std::optional<bool> sleptBeforeUpdate;
        /// How many updates the window had between the change and the next frame's start.
        int updatesBeforeNextStart = 0;
    };

    /// Changes the scene as the event loop takes its next event after a frame's end, in an event loop that
    /// sleeps while nothing is due, as the app's does.
    BetweenFrames ChangeBetweenFrames() {
        enum class Phase { Idle, Asked, Changed, Checked };
        Phase phase = Phase::Idle;
        int attempts = 0;
        BetweenFrames seen;
        SleepBeforeUpdate watch(window);
        // What is heard and asked below ends with this call, before what it reads.
        QObject scope;
        FrameLoop::Started.Add(&scope, [&] {
            if (phase == Phase::Changed) {
                seen.syncedAtNextStart = frames->synced;
                seen.sleptBeforeUpdate = watch.sleptBefore;
                seen.updatesBeforeNextStart = watch.updates;
                seen.changesToDrawAtNextStart = window->HasChangesToDraw();
            }
        });
        FrameLoop::Ended.Add(&scope, [&] {
            if (phase == Phase::Idle && !frames->drawing && attempts < UncoveredFrames) {
                phase = Phase::Asked;
                QTimer::singleShot(0, &scope, [&] {
                    ++attempts;
                    exposures->count = 0;
                    seen.syncedAtChange = frames->synced;
                    watch.Reset();
                    root->Item()->setProperty("color", QColor::fromHsv(attempts * 60 % 360, 255, 255));
                    phase = Phase::Changed;
                });
            } else if (phase == Phase::Changed) {
                QTimer::singleShot(0, &scope, [&] {
                    seen.syncedAfterNextFrame = frames->synced;
                    phase = exposures->count == 0 ? Phase::Checked : Phase::Idle;
                });
            }
        });
        FrameLoop::Start();
        WaitAsleepFor(
            [&] { return phase == Phase::Checked || (attempts == UncoveredFrames && phase == Phase::Idle); });
        FrameLoop::Stop();
        seen.covered = phase == Phase::Checked;
        return seen;
    }

    Ref<SceneObject> root;
    PhoneWindow* window = nullptr;
    std::unique_ptr<FramesWatched> frames;
    std::unique_ptr<EventsCounted> exposures;
    QObject listener;
    bool trying = false;
    bool done = false;
    int tries = 0;
};

// What a frame of the running loop changed is synced as the frame ends, rather than after Qt's delay for the
// window's update: by the time the event loop takes its next event, the thread that draws has it.
TEST_F(RunningFrames, WhatAFrameChangedIsSyncedAsTheFrameEnds) {
    int atChange = 0;
    int afterFrame = 0;
    ASSERT_TRUE(Try([&] { atChange = frames->synced; }, [&] { afterFrame = frames->synced; }))
        << "Every try saw the window exposed.";
    EXPECT_GT(afterFrame, atChange) << "The frame's change waited to be synced.";
}

// The window's update that a frame's end sends is the one that Qt's delay would have sent: once the delay has
// passed, it has sent no second one, which would sync the window again and hold the main thread for it.
TEST_F(RunningFrames, WhatAFrameChangedIsSentOnce) {
    EventsCounted updates(window, QEvent::UpdateRequest);
    int atChange = 0;
    int afterFrame = 0;
    ASSERT_TRUE(Try([&] { atChange = updates.count; }, [&] { afterFrame = updates.count; }))
        << "Every try saw the window exposed.";
    // Well past Qt's delay, with no frame running to change anything.
    WaitFor([] { return false; }, LongerThanQtsDelayMilliseconds);
    EXPECT_EQ(afterFrame - atChange, 1) << "The frame's end sent no update.";
    EXPECT_EQ(updates.count - atChange, 1) << "Qt's delay sent the frame's update again.";
}

// A frame that ends while the one before is still being drawn leaves its changes for that frame's end, and
// they are synced as soon as it has ended, again without waiting for Qt's delay.
TEST_F(RunningFrames, WhatAFrameChangedWhileTheLastWasDrawnIsSyncedAsThatOneEnds) {
    int atChange = 0;
    int atFrameEnd = 0;
    int afterDrawnFrame = 0;
    FrameLoop::Ended.Add(&listener, [&] {
        if (!frames->drawing) {
            return;
        }
        atFrameEnd = frames->synced;
        emit window->afterFrameEnd();
    });
    ASSERT_TRUE(Try(
        [&] {
            // As the thread that draws tells a frame that it has begun drawing.
            emit window->beforeFrameBegin();
            emit window->afterSynchronizing();
            atChange = frames->synced;
        },
        [&] { afterDrawnFrame = frames->synced; }))
        << "Every try saw the window exposed.";
    EXPECT_EQ(atFrameEnd, atChange) << "The change was synced while a frame was being drawn.";
    EXPECT_GT(afterDrawnFrame, atChange) << "The change waited for Qt's delay after that frame had ended.";
}

// A change made between two frames (input, an answer, a surface that asks to be drawn again) is synced as
// the next frame ends, not after Qt's delay: the window draws no more often than the frames come.
TEST_F(RunningFrames, WhatChangesBetweenTwoFramesIsSyncedAsTheNextFrameEnds) {
    const BetweenFrames seen = ChangeBetweenFrames();
    ASSERT_TRUE(seen.covered) << "Every try saw the window exposed.";
    EXPECT_EQ(seen.syncedAtNextStart, seen.syncedAtChange)
        << "The change was synced before the next frame, after Qt's delay.";
    EXPECT_GT(seen.syncedAfterNextFrame, seen.syncedAtChange)
        << "The next frame's end did not sync the change.";
}

// Nor does Qt's delay wake the main thread meanwhile, only for its update to be held, when the next frame is
// further away than the delay: the update is taken as the thread goes to sleep.
TEST_F(RunningFrames, WhatChangesLongBeforeTheNextFrameWakesNothingUntilThatFrameEnds) {
    constexpr int SlowFrameRate = 10;
    FrameLoop::SetTargetFrameRate(SlowFrameRate);
    const BetweenFrames seen = ChangeBetweenFrames();
    FrameLoop::SetTargetFrameRate(0);
    ASSERT_TRUE(seen.covered) << "Every try saw the window exposed.";
    EXPECT_EQ(seen.sleptBeforeUpdate, false)
        << "The update waited for Qt's delay to wake the main thread, or for the next frame.";
    EXPECT_EQ(seen.updatesBeforeNextStart, 1)
        << "Qt's delay still ran, and woke the main thread for a second update.";
    EXPECT_GT(seen.syncedAfterNextFrame, seen.syncedAtChange)
        << "The next frame's end did not sync the change.";
    EXPECT_TRUE(seen.changesToDrawAtNextStart) << "The change held for the frame's end was not told of.";
}

/// Draws a change of `item`'s color on the screen and handles the calls that the frame left for the main
/// thread, the tell of the renewals before it among them. A renewal's wait for the frame is connected by the
/// time a grab after it has drawn, before the connection here: its call is queued before this one hears the
/// swap. False when no frame was drawn.
bool HearOutRenewals(PhoneWindow* window, QQuickItem* item) {
    // The drawing thread may still be in the handler as it is disconnected.
    const auto swapped = std::make_shared<std::atomic<int>>(0);
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [swapped] { ++*swapped; }, Qt::DirectConnection);
    window->SetDrawsChanges(true);
    item->setProperty("color", QColor("white"));
    const bool drawn = WaitFor([&] { return *swapped > 0; });
    window->SetDrawsChanges(false);
    QObject::disconnect(counting);
    QCoreApplication::sendPostedEvents();
    return drawn;
}

// A renewed renderer draws the scene as the one before it did, and its changes after; one younger than its
// lifetime is kept.
TEST_F(Window, RenewsItsRendererAtMostOnceALifetimeAndDrawsTheSamePicture) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        anchors.fill: parent
        Rectangle { width: 600; height: 400; color: "red"; clip: true
            Rectangle { x: 80; y: 60; width: 700; height: 200; radius: 40; color: "blue"; opacity: 0.5 }
        }
        Text { y: 500; text: "Renewed"; font.pixelSize: 120; color: "white" }
    })");
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    const QImage before = Grab();
    EXPECT_FALSE(RendererRenewal::Renew(window)) << "The first renderer is younger than its lifetime.";

    StepTime(RendererRenewal::Lifetime, 1s);
    EXPECT_TRUE(RendererRenewal::Renew(window));
    EXPECT_EQ(Grab(), before);

    StepTime(RendererRenewal::Lifetime / 2, 1s);
    EXPECT_FALSE(RendererRenewal::Renew(window));
    StepTime(RendererRenewal::Lifetime / 2, 1s);
    EXPECT_TRUE(RendererRenewal::Renew(window));
    QQuickItem* const red = root->Item()->childItems().front();
    red->setProperty("color", QColor("green"));
    const QImage changed = Grab();
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed.pixelColor(changed.width() / 20, 1), QColor("green"));

    // Its end is told once a frame has been drawn on the screen, and once, for all the renewals since
    // the last such frame. Grabs draw nothing on the screen, but the window system has the window drawn
    // whenever it is uncovered, as other windows of the display come and go: a frame drawn on the screen
    // first, and the calls it left for this thread, tell of the renewals before, and a try that saw the
    // window exposed between its renewals, which may have told of the first on its own, is made again.
    int told = 0;
    RendererRenewal::Renewed.Add(window, [&] { ++told; });
    // A window uncovered again and again is exposed between the renewals of about half the tries.
    constexpr int Tries = 10;
    bool checked = false;
    for (int attempt = 0; attempt < Tries && !checked; ++attempt) {
        StepTime(RendererRenewal::Lifetime, 1s);
        ASSERT_TRUE(HearOutRenewals(window, red)) << "No frame was drawn on the screen.";
        told = 0;
        EventsCounted exposures(window);
        ASSERT_TRUE(RendererRenewal::Renew(window));
        // The grab makes the renderer anew, for the next renewal to drop.
        Grab();
        StepTime(RendererRenewal::Lifetime, RendererRenewal::Lifetime);
        ASSERT_TRUE(RendererRenewal::Renew(window));
        const bool uncovered = exposures.count > 0;
        window->SetDrawsChanges(true);
        red->setProperty("color", QColor("blue"));
        EXPECT_TRUE(WaitFor([&] { return told > 0; }));
        red->setProperty("color", QColor("red"));
        WaitFor([] { return false; }, 200);
        window->SetDrawsChanges(false);
        if (!uncovered) {
            EXPECT_EQ(told, 1);
            checked = true;
        }
    }
    EXPECT_TRUE(checked) << "Every try saw the window exposed.";
}

} // namespace
} // namespace Vexlin::Testing
