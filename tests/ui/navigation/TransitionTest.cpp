#include "ui/navigation/transitions/TransitionManager.h"

#include "core/feedback/SoundManager.h"
#include "engine/events/ScopeGuard.h"
#include "engine/media/AudioClip.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/EngineTest.h"

#include <QEventLoop>
#include <QTimer>

namespace Vexlin {
namespace {

struct Transitions : Testing::EngineTest {
    Transitions() {
        AudioSource::ClipStarted.Add(
            &listener, [this](const AudioClipPtr& clip) { sounds.append(clip->Source().fileName()); });
        Instantiate("Item { SoundManager {} AudioSource {} }");
        scene = Await(Scenes::LoadAsync("Transition")->Finished());
        StepFrames();
    }

    /// The transitions whose object shows.
    int Showing() const {
        int count = 0;
        for (const char* name : {"Curtain", "Rise"}) {
            count += scene->Find("TransitionCanvas/" + QString(name) + "/Art")->Item()->isVisible() ? 1 : 0;
        }
        return count;
    }

    QObject listener;
    QStringList sounds;
    Ref<Scene> scene;
};

TEST_F(Transitions, CoverTheScreenUntilTheirLoopIsReachedAndUncoverItWhenTold) {
    EXPECT_FALSE(TransitionManager::IsPlaying());
    EXPECT_TRUE(TransitionManager::IsReadyForUIChange());

    TransitionManager::Begin();
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    StepFrames();
    EXPECT_FALSE(TransitionManager::IsReadyForUIChange());
    EXPECT_EQ(Showing(), 1);
    EXPECT_TRUE(StepUntil(&TransitionManager::IsReadyForUIChange, 1s));
    Screenshot("navigation/transition-covering");

    // A second start while one plays changes nothing.
    TransitionManager::Begin();
    EXPECT_TRUE(TransitionManager::IsReadyForUIChange());

    TransitionManager::EndLoop();
    EXPECT_EQ(TransitionManager::IsPlaying(), false);
    StepTime(1s);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(sounds, (QStringList{"transition_in.wav", "transition_out.wav"}));
}

TEST_F(Transitions, AnEndAskedForWhileTheyCoverWaitsUntilTheScreenIsCovered) {
    TransitionManager::Begin();
    StepFrames();
    TransitionManager::EndLoop();
    StepFrames();
    EXPECT_FALSE(TransitionManager::IsReadyForUIChange());
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    EXPECT_TRUE(StepUntil([] { return TransitionManager::IsPlaying() == false; }, 1s));
    StepTime(1s);
    EXPECT_EQ(Showing(), 0);

    // A start while the end waits keeps the cover coming, for the screen that asked for it.
    TransitionManager::Begin();
    StepFrames();
    TransitionManager::EndLoop();
    TransitionManager::Begin();
    EXPECT_TRUE(StepUntil(&TransitionManager::IsReadyForUIChange, 1s));
    StepTime(1s);
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    EXPECT_EQ(Showing(), 1);
}

// An end that waits for the cover takes effect as the frame whose animation covers the window ends, not a
// frame later, and is reported there; they count as uncovered only once they have lifted.
TEST_F(Transitions, AWaitingEndTakesEffectInTheFrameThatCoversTheScreen) {
    QList<std::optional<bool>> stops;
    TransitionManager::Stopped.Add(&listener, [&] { stops.append(TransitionManager::IsPlaying()); });
    EXPECT_TRUE(TransitionManager::IsUncovered());
    TransitionManager::Begin();
    StepFrames();
    EXPECT_FALSE(TransitionManager::IsUncovered());
    TransitionManager::EndLoop();
    for (int frame = 0; frame < 100 && !TransitionManager::IsReadyForUIChange(); ++frame) {
        EXPECT_TRUE(stops.isEmpty());
        StepFrames();
    }
    EXPECT_EQ(TransitionManager::IsPlaying(), false);
    EXPECT_EQ(stops, QList<std::optional<bool>>{false});
    EXPECT_EQ(Showing(), 1);
    EXPECT_FALSE(TransitionManager::IsUncovered());
    EXPECT_TRUE(StepUntil(&TransitionManager::IsUncovered, 1s));
    EXPECT_EQ(Showing(), 0);
}

// What a waiting end's stop sets off may begin the next transition at once, and that one plays to its own
// end.
TEST_F(Transitions, OneBegunAsTheWaitingEndStopsPlaysOnItsOwn) {
    int begun = 0;
    TransitionManager::Stopped.Add(&listener, [&] {
        if (begun++ == 0) {
            TransitionManager::Begin();
        }
    });
    TransitionManager::Begin();
    StepFrames();
    TransitionManager::EndLoop();
    EXPECT_TRUE(StepUntil([&] { return begun == 1; }, 1s));
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    EXPECT_TRUE(StepUntil(&TransitionManager::IsReadyForUIChange, 1s));
    StepTime(1s);
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    TransitionManager::EndLoop();
    EXPECT_EQ(TransitionManager::IsPlaying(), false);
    EXPECT_EQ(begun, 2);
}

// The time that a transition gives to its cover is when the frames find the screen covered, for each of them.
TEST_F(Transitions, TellHowLongUntilTheyCoverTheScreen) {
    for (const char* name : {"Curtain", "Rise"}) {
        SCOPED_TRACE(name);
        const Ref<TransitionAnimation> transition =
            scene->Find("TransitionCanvas/" + QString(name))->GetComponent<TransitionAnimation>();
        ASSERT_TRUE(transition);
        transition->Begin();
        EXPECT_EQ(transition->TimeToLoop(), std::nullopt) << "its start is taken by the next frame";
        StepFrames();
        const std::optional<Seconds> left = transition->TimeToLoop();
        ASSERT_TRUE(left);
        EXPECT_GT(left->count(), 0.05);
        FrameLoop::Step(*left - 2ms);
        EXPECT_FALSE(transition->IsInLoop());
        FrameLoop::Step(2ms);
        EXPECT_TRUE(transition->IsInLoop());
        EXPECT_EQ(transition->TimeToLoop(), Seconds::zero());
        transition->EndLoop();
        StepTime(1s);
    }
}

// On the system's clock the transition asks for the frame in which it covers the screen, and for none after
// it: the pace goes on from there. Each frame here moves the clock a second, so the one after the first
// covers; at four frames a second the pace's frame would come 250 ms after the one before.
TEST_F(Transitions, AskTheRunningLoopForTheFrameThatCoversAndNoneAfter) {
    // A transition played before, so that the frame starting this one has no sound or art of its own to load.
    TransitionManager::Begin();
    ASSERT_TRUE(StepUntil(&TransitionManager::IsReadyForUIChange, 1s));
    TransitionManager::EndLoop();
    StepTime(1s);
    FrameLoop::SetTargetFrameRate(4);
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    const auto now = [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    // When each frame starts and ends: the frame that starts the transition can take long on a loaded
    // machine, and the wait after it is what the loop chooses.
    std::vector<double> frames;
    std::vector<double> ends;
    std::optional<std::size_t> covering;
    auto watch = std::make_unique<QObject>();
    FrameLoop::Started.Add(watch.get(), [&] { frames.push_back(now()); });
    FrameLoop::Ending.Add(watch.get(), [&] {
        if (!covering && TransitionManager::IsReadyForUIChange()) {
            covering = frames.size() - 1;
        }
        // Inside a frame this only moves the clock.
        FrameLoop::Step(1s);
        ends.push_back(now());
    });
    TransitionManager::Begin();
    FrameLoop::Start();
    QEventLoop loop;
    QTimer::singleShot(1500ms, &loop, &QEventLoop::quit);
    loop.exec();
    FrameLoop::Stop();
    watch.reset();

    ASSERT_TRUE(covering);
    ASSERT_GE(*covering, 1U);
    ASSERT_GT(frames.size(), *covering + 1);
    EXPECT_LT(frames[*covering] - ends[*covering - 1], 0.08) << "the frame that covers comes when due";
    EXPECT_GT(frames[*covering + 1] - ends[*covering], 0.2) << "and the next at the pace";
    TransitionManager::EndLoop();
    StepTime(1s);
}

TEST_F(Transitions, EndingBeforeAnyBeganOnlyMarksThemStopped) {
    int stops = 0;
    TransitionManager::Stopped.Add(&listener, [&] { ++stops; });
    TransitionManager::EndLoop();
    EXPECT_EQ(TransitionManager::IsPlaying(), false);
    StepFrames(3);
    EXPECT_EQ(Showing(), 0);
    // Stopped once, it is not reported again.
    TransitionManager::EndLoop();
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace Vexlin
