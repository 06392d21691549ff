#include "engine/time/FrameLoop.h"
#include "engine/events/ScopeGuard.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <map>
#include <thread>

namespace Vexlin::Testing {
namespace {

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The loop as the app runs it, on the system's clock. Any timer of the test's own is an event that wakes
/// the loop, so frames are counted from their times afterwards.
class RunningLoop : public EngineTest {
protected:
    RunningLoop() {
        FrameLoop::Started.Add(&listener, [this] { frames.push_back(Now()); });
        FrameLoop::Start();
    }
    ~RunningLoop() override { FrameLoop::Stop(); }

    void Run(std::chrono::milliseconds duration) {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }

    long FramesBetween(double from, double to) const {
        return std::ranges::count_if(frames, [=](double at) { return at >= from && at < to; });
    }

    QObject listener;
    std::vector<double> frames;
};

// Bounds are wide, for a loaded machine: sixty frames a second run 15 frames in 250 ms, the idle pace 2 or 3.
TEST_F(RunningLoop, AStillLoopIdlesAndWhatGoesOnHappeningBringsTheFullRateBack) {
    const double start = Now();
    std::atomic<double> posted = 0;
    std::thread worker([&posted] {
        std::this_thread::sleep_for(1s);
        posted = Now();
        PostToMainThread([] {});
    });
    // From 1.6 s a timer ticks every 40 ms for half a second, as an animation's changes to draw would.
    std::vector<double> ticks;
    QTimer ticker;
    ticker.setInterval(40ms);
    ticker.callOnTimeout(&listener, [&] {
        ticks.push_back(Now());
        if (ticks.size() == 13) {
            ticker.stop();
        }
    });
    QTimer::singleShot(1600ms, &listener, [&ticker] { ticker.start(); });
    Run(3000ms);
    worker.join();
    ASSERT_EQ(ticks.size(), 13U);

    EXPECT_LE(FramesBetween(start + 0.7, start + 0.95), 4) << "idle after half a second";
    EXPECT_GE(FramesBetween(posted, posted + 0.1), 1)
        << "work handed over from another thread starts a frame";
    EXPECT_LE(FramesBetween(posted + 0.25, posted + 0.5), 4)
        << "and the loop idles again, as nothing followed";
    EXPECT_GE(FramesBetween(ticks.front(), ticks.front() + 0.25), 8)
        << "events that go on keep the target rate";
    EXPECT_GE(FramesBetween(ticks.back(), ticks.back() + 0.25), 8) << "for half a second after the last";
    EXPECT_LE(FramesBetween(ticks.back() + 0.65, ticks.back() + 0.9), 4);
}

TEST_F(RunningLoop, WorkHandedOverIsTakenBetweenFramesWithoutWaitingForTheNext) {
    // Handed over as a frame ends, from the main thread and from another, it runs before the next begins,
    // which at ten frames a second leaves a loaded machine a tenth of a second to start the thread.
    FrameLoop::SetTargetFrameRate(10);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    std::vector<std::thread> workers;
    FrameLoop::Ending.Add(&listener, [&] {
        if (frames.size() != 3) {
            return;
        }
        const std::size_t handedOver = frames.size();
        PostToMainThread([&, handedOver] { seen.emplace_back(handedOver, frames.size()); });
        workers.emplace_back([&, handedOver] {
            PostToMainThread([&, handedOver] { seen.emplace_back(handedOver, frames.size()); });
        });
    });
    Run(700ms);
    for (std::thread& worker : workers) {
        worker.join();
    }

    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].second, seen[0].first);
    EXPECT_EQ(seen[1].second, seen[1].first);
}

// Bookkeeping that nothing waits for, such as a file's writing, handed over from another thread once the loop
// idles: the idle pace's next frame takes it, as it starts, and the loop keeps that pace. Something that
// waits for it all the same, such as an emptying of the picture cache, waits no longer than an idle frame.
TEST_F(RunningLoop, WorkForTheNextFrameIsTakenAtTheIdlePaceWithoutAWake) {
    std::atomic<double> posted = 0;
    double taken = 0;
    bool inAFrame = false;
    std::size_t framesBefore = 0;
    std::thread worker([&] {
        std::this_thread::sleep_for(1s);
        posted = Now();
        PostToNextFrame([&] {
            taken = Now();
            inAFrame = FrameLoop::RunsFrame();
            framesBefore = frames.size();
        });
    });
    Run(1800ms);
    worker.join();

    ASSERT_GT(taken, 0) << "an idle loop takes it";
    EXPECT_LT(taken - posted, 0.25) << "at the idle pace's next frame";
    ASSERT_GT(frames.size(), framesBefore);
    EXPECT_TRUE(inAFrame);
    EXPECT_LT(frames[framesBefore] - taken, 0.05) << "as that frame starts, not at the next";
    EXPECT_LE(FramesBetween(posted, posted + 0.25), 4) << "and wakes nobody: the loop keeps its idle pace";
}

// A job that nothing waits for, started from the main thread, wakes no worker of its own: it runs as another
// worker's job ends, on one that another thread starts as it wakes for its own work, or on one woken as the
// next frame starts, whichever comes first.
TEST_F(RunningLoop, AJobAlongsideRunsAsAnotherWorkerEndsOrAnotherThreadWakesOrTheNextFrameStarts) {
    FrameLoop::SetTargetFrameRate(10);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    struct Ran {
        std::atomic<double> at = 0;
        std::atomic<bool> onWorker = false;
    };
    Ran besideAnother;
    Ran alone;
    Ran takenByAThread;
    const auto note = [](Ran& ran) {
        return [&ran] {
            ran.onWorker = QThread::currentThread() != QCoreApplication::instance()->thread();
            ran.at = Now();
        };
    };
    bool ranBeforeAnother = false;
    bool ranBeforeTheThread = false;
    double startedAnother = 0;
    double handedOverAlone = 0;
    double threadWoke = 0;
    std::thread awake;
    FrameLoop::Ended.Add(&listener, [&] {
        if (frames.size() == 3) {
            StartOnWorkerAlongside(note(besideAnother));
            std::this_thread::sleep_for(30ms);
            ranBeforeAnother = besideAnother.at > 0;
            startedAnother = Now();
            StartOnWorker([] {});
        } else if (frames.size() == 6) {
            handedOverAlone = Now();
            StartOnWorkerAlongside(note(alone));
        } else if (frames.size() == 9) {
            StartOnWorkerAlongside(note(takenByAThread));
            std::this_thread::sleep_for(30ms);
            ranBeforeTheThread = takenByAThread.at > 0;
            threadWoke = Now();
            awake = std::thread([] { TakeJobsAlongside(); });
        }
    });
    Run(1500ms);
    if (awake.joinable()) {
        awake.join();
    }

    ASSERT_GE(frames.size(), 7U);
    EXPECT_FALSE(ranBeforeAnother) << "no worker of its own";
    ASSERT_GT(besideAnother.at, 0);
    EXPECT_TRUE(besideAnother.onWorker);
    EXPECT_GE(besideAnother.at, startedAnother);
    EXPECT_LT(besideAnother.at, frames[3]) << "as the other job ends, not at the next frame";
    ASSERT_GT(alone.at, 0) << "the next frame wakes a worker for it";
    EXPECT_TRUE(alone.onWorker);
    EXPECT_GE(alone.at, frames[6]) << "not before the frame after it was handed over, at " << handedOverAlone;
    EXPECT_LT(alone.at - frames[6], 0.05) << "as that frame starts, not later";
    ASSERT_GE(frames.size(), 10U);
    EXPECT_FALSE(ranBeforeTheThread);
    ASSERT_GT(takenByAThread.at, 0);
    EXPECT_TRUE(takenByAThread.onWorker);
    EXPECT_GE(takenByAThread.at, threadWoke);
    EXPECT_LT(takenByAThread.at, frames[9]) << "as the other thread wakes, not at the next frame";
}

// What the drawing asks of the next frame (an animated surface drawn again) comes from the thread that draws,
// between two frames. While the loop runs, the next frame takes it as it starts, with no wake in between: the
// change is drawn as that frame ends either way. An idling loop is woken for it, as for any happening.
TEST_F(RunningLoop, WhatTheDrawingAsksOfTheNextFrameWakesOnlyAnIdlingLoop) {
    // Until 0.7 s a timer ticks every 40 ms, which keeps the target rate; the loop idles from 1.2 s.
    QTimer ticker;
    ticker.setInterval(40ms);
    ticker.callOnTimeout(&listener, [] {});
    ticker.start();
    QTimer::singleShot(700ms, &listener, [&ticker] { ticker.stop(); });
    struct Ask {
        std::atomic<double> posted = 0;
        double taken = 0;
        bool inAFrame = false;
    };
    Ask running;
    Ask idling;
    const auto askAfter = [](std::chrono::milliseconds wait, Ask& ask) {
        return std::thread([wait, &ask] {
            std::this_thread::sleep_for(wait);
            ask.posted = Now();
            DrawingThread::ForNextFrame([&ask] {
                ask.taken = Now();
                ask.inAFrame = FrameLoop::RunsFrame();
            });
        });
    };
    std::thread first = askAfter(400ms, running);
    std::thread second = askAfter(2000ms, idling);
    Run(2400ms);
    first.join();
    second.join();

    ASSERT_GT(running.taken, 0);
    EXPECT_TRUE(running.inAFrame) << "taken as the next frame starts, not between two";
    EXPECT_LT(running.taken - running.posted, 0.05);
    ASSERT_GT(idling.taken, 0);
    EXPECT_TRUE(idling.inAFrame);
    EXPECT_LT(idling.taken - idling.posted, 0.05) << "at the next refresh, not at the idle pace";
    EXPECT_GE(FramesBetween(idling.posted, idling.posted + 0.1), 3) << "and the target rate comes back";
}

TEST_F(RunningLoop, AFrameAskedForByATimeComesThenAndOnlyOnce) {
    // At ten frames a second, asked for 20 ms on: as the fourth frame ends, and once the seventh has ended,
    // before the loop has scheduled the next. The pace's next frame would come about 100 ms after each one's
    // start.
    FrameLoop::SetTargetFrameRate(10);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    std::map<size_t, double> asked;
    const auto ask = [&](size_t frame) {
        if (frames.size() == frame) {
            asked[frame] = Now();
            FrameLoop::RequestFrameBy(Clock::RealTime() + 0.02);
        }
    };
    FrameLoop::Ending.Add(&listener, [=] { ask(4); });
    FrameLoop::Ended.Add(&listener, [=] { ask(7); });
    Run(1300ms);

    ASSERT_GE(frames.size(), 9U);
    ASSERT_EQ(asked.size(), 2U);
    for (const auto& [frame, at] : asked) {
        EXPECT_GE(frames[frame] - at, 0.0195) << "not before the time asked for, at frame " << frame;
        EXPECT_LT(frames[frame] - frames[frame - 1], 0.08) << "sooner than the pace's frame " << frame;
        EXPECT_GT(frames[frame + 1] - frames[frame], 0.08) << "and the pace goes on from frame " << frame;
    }
}

TEST_F(RunningLoop, AFrameAskedForBetweenTwoFramesComesAtOnce) {
    // Asked for by work that the third frame hands over, which runs once that frame has ended: the pace's
    // next frame would come about 100 ms after the third one's start.
    FrameLoop::SetTargetFrameRate(10);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    double asked = 0;
    FrameLoop::Ending.Add(&listener, [&] {
        if (frames.size() == 3) {
            PostToMainThread([&] {
                EXPECT_FALSE(FrameLoop::RunsFrame());
                asked = Now();
                FrameLoop::RequestFrameBy(Clock::RealTime());
            });
        }
    });
    Run(900ms);

    ASSERT_GE(frames.size(), 5U);
    ASSERT_GT(asked, 0);
    EXPECT_LT(frames[3] - asked, 0.05) << "sooner than the pace's frame";
    EXPECT_GT(frames[4] - frames[3], 0.08) << "and the pace goes on from it";
}

// However fast the pointer moves, the frames come no faster than the screen shows them: 200 moves in a
// second bring no frame of their own, and the first one, after an idle pause, brings the next frame forward.
TEST_F(RunningLoop, PointerMovesBringNoFramesFasterThanTheScreenShowsThem) {
    QWindow window;
    int moves = 0;
    double firstMove = 0;
    QTimer mover;
    mover.setTimerType(Qt::PreciseTimer);
    mover.setInterval(5ms);
    mover.callOnTimeout(&listener, [&] {
        if (moves == 0) {
            firstMove = Now();
        }
        QMouseEvent move(QEvent::MouseMove, QPointF(moves % 100, 10), QPointF(moves % 100, 10), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        if (++moves == 200) {
            mover.stop();
        }
    });
    // Once the loop idles.
    QTimer::singleShot(800ms, &listener, [&mover] { mover.start(); });
    Run(2200ms);
    ASSERT_EQ(moves, 200);

    const double lastMove = firstMove + 1;
    EXPECT_LE(FramesBetween(firstMove, lastMove), 61);
    // A loaded machine takes a timer late, but never early.
    EXPECT_GE(FramesBetween(firstMove, lastMove), 30) << "the moves keep the target rate";
    const auto afterPause = std::ranges::find_if(frames, [&](double at) { return at >= firstMove; });
    ASSERT_NE(afterPause, frames.end());
    EXPECT_LT(*afterPause - firstMove, 0.05) << "the first move ended the idle pause";
}

// A frame that falls due while the last one's changes still wait for the drawing would be drawn only after
// the next: it waits, is looked at again a frame later, and goes on as soon as the drawing catches up.
TEST_F(RunningLoop, AFrameWaitsWhileTheDrawingIsBehindAndGoesOnAsItCatchesUp) {
    FrameLoop::SetTargetFrameRate(10);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    bool behind = false;
    int looks = 0;
    double heldFrom = 0;
    double caughtUp = 0;
    FrameLoop::SetDrawingBehind([&] {
        // Caught up between two looks, well before the next one.
        if (behind && ++looks == 2) {
            QTimer::singleShot(20ms, &listener, [&] {
                behind = false;
                caughtUp = Now();
                FrameLoop::DrawingCaughtUp();
            });
        }
        return behind;
    });
    const ScopeGuard noGate([] { FrameLoop::SetDrawingBehind({}); });
    FrameLoop::Ending.Add(&listener, [&] {
        if (frames.size() == 2) {
            behind = true;
            heldFrom = Now();
        }
    });
    Run(900ms);

    ASSERT_GT(caughtUp, 0);
    EXPECT_EQ(FramesBetween(heldFrom, caughtUp), 0);
    const auto after = std::ranges::find_if(frames, [&](double at) { return at >= caughtUp; });
    ASSERT_NE(after, frames.end());
    EXPECT_LT(*after - caughtUp, 0.05) << "at once, not at the next look";
}

} // namespace
} // namespace Vexlin::Testing
