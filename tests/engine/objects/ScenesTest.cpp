/*
 * Drives scenes through loading, preparing, merging and unloading, and checks when their objects
 * are made, when they wake and what is announced. Static counters show the making: Witness::made
 * for small scenes, and Laggard::completed for "Crowd", whose ten laggards let a test catch a load
 * halfway. Since the counters run on, most checks compare with a value taken beforehand. Waking is
 * read from Witness notes, and announcements from the fixture's `news`.
 */
#include "engine/events/ScopeGuard.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "tests/engine/objects/Witness.h"
#include "tests/support/engine/EngineTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace Vexlin::Testing {
namespace {

class SceneLoading : public EngineTest {
protected:
    // Subscribes before the test body runs, so no announcement is missed. The sign tells the kind:
    // "+" for loaded, "-" for unloaded, "!" for failed, so a failed load of "Broken" adds
    // "!Broken".
    SceneLoading() {
        Scenes::Loaded.Add(Lifetime::Forever(),
                           [this](const Ref<Scene>& scene) { news << "+" + scene->Name(); });
        Scenes::Unloaded.Add(Lifetime::Forever(), [this](const QString& name) { news << "-" + name; });
        Scenes::LoadFailed.Add(Lifetime::Forever(), [this](const QString& name) { news << "!" + name; });
    }

    QStringList news;
};

TEST_F(SceneLoading, AnEditionsOwnSceneWinsOverTheCommonOne) {
    const Ref<Scene> own = Await(Scenes::LoadAsync("Own-Pair")->Finished());
    const Ref<Scene> common = Await(Scenes::LoadAsync("Other-Pair")->Finished());

    EXPECT_EQ(own->FindComponent<Witness>()->Label(), "own");
    EXPECT_EQ(common->FindComponent<Witness>()->Label(), "common");
    // "Other-Pair" falls back on the common scene yet stays loaded under the name that was asked
    // for, both here and in the news.
    EXPECT_EQ(common->Find("Second/Follower")->GetScene(), Scenes::Find("Other-Pair"));
    EXPECT_EQ(news, (QStringList{"+Own-Pair", "+Other-Pair"}));
}

TEST_F(SceneLoading, ActivationCanBeHeldBackWhileTheObjectsAreMadeAsleep) {
    const int before = Witness::made;
    const SceneLoadPtr load = Scenes::LoadAsync("Pair");
    load->SetAllowActivation(false);
    StepFrames(5);
    EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
    EXPECT_FALSE(Scenes::IsLoaded("Pair"));
    // The objects exist already, while the scene does not count as loaded and nothing has woken.
    // Activation later must wake this same Witness, so the count stays at one more than before.
    EXPECT_EQ(Witness::made, before + 1);
    EXPECT_EQ(Witness::TakeNotes(), "");

    load->SetAllowActivation(true);
    StepFrames();

    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Witness::made, before + 1);
    EXPECT_EQ(Witness::TakeNotes(),
              "common.Awake common.OnEnable common.Start common.Update common.LateUpdate");
    const Ref<Scene> scene = Await(load->Finished());
    EXPECT_EQ(scene->Find("First")->Item()->parentItem(), Engine::Stage());
    // Follower's width is bound to First's, and the binding must survive the move of the objects
    // onto the stage.
    scene->Find("First")->Item()->setWidth(40);
    EXPECT_EQ(scene->Find("Second/Follower")->Item()->width(), 40);
}

TEST_F(SceneLoading, AllowingAHeldActivationWakesTheSceneWithinTheCallAndTheNextFrameStartsIt) {
    const SceneLoadPtr load = Scenes::LoadAsync("Pair");
    load->SetAllowActivation(false);
    StepFrames(5);
    EXPECT_EQ(Witness::TakeNotes(), "");

    load->SetAllowActivation(true);

    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(Scenes::IsLoaded("Pair"));
    EXPECT_EQ(news, QStringList{"+Pair"});
    // Awake and OnEnable run inside SetAllowActivation(). Start waits for the next frame, which is
    // why the notes are taken in two parts.
    EXPECT_EQ(Witness::TakeNotes(), "common.Awake common.OnEnable");
    StepFrames();
    EXPECT_EQ(Witness::TakeNotes(), "common.Start common.Update common.LateUpdate");
}

TEST_F(SceneLoading, AnActivationThatComesBeforeTheMakingIsDoneFinishesItAndAPreparationWaitsForIt) {
    const int before = Laggard::completed;
    const SceneLoadPtr held = Scenes::LoadAsync("Crowd");
    held->SetAllowActivation(false);
    const Task<> preparing = Scenes::Prepare("Pair");
    // Taken after Prepare() was called, so the later comparison shows that no Witness was made
    // while the held load was still busy.
    const int witnesses = Witness::made;
    ASSERT_TRUE(StepUntil([&] { return Laggard::completed > before; }));
    // Stopping between the first and the tenth laggard is what makes the activation below come too
    // early, so that it has to finish the rest.
    EXPECT_LT(Laggard::completed, before + 10);
    // The preparation waits for the held load's objects, which are wanted sooner.
    EXPECT_EQ(Witness::made, witnesses);

    held->SetAllowActivation(true);
    EXPECT_TRUE(Await(held->Finished()));
    EXPECT_EQ(Laggard::completed, before + 10);
    Await(preparing);
    EXPECT_EQ(Witness::made, witnesses + 1);
    EXPECT_FALSE(Scenes::IsLoaded("Pair"));
}

TEST_F(SceneLoading, AHeldLoadOfAFileCompiledAlreadyStillMakesItsObjectsInTheGaps) {
    // Loading and unloading once leaves the file compiled, so the next load has no compilation to
    // wait for. `before` is read afterwards to leave out the laggards of this first round.
    ASSERT_TRUE(Scenes::Load("Crowd"));
    Await(Scenes::Unload("Crowd"));
    const int before = Laggard::completed;
    const SceneLoadPtr held = Scenes::LoadAsync("Crowd");
    held->SetAllowActivation(false);
    ASSERT_TRUE(StepUntil([&] { return Laggard::completed > before; }));
    EXPECT_LT(Laggard::completed, before + 10);

    held->SetAllowActivation(true);
    EXPECT_TRUE(Await(held->Finished()));
    EXPECT_EQ(Laggard::completed, before + 10);
}

TEST_F(SceneLoading, ALoadHeldFromTheStartMakesACompiledFilesObjectsInTheGapsBeforeAnyFrame) {
    ASSERT_TRUE(Scenes::Load("Crowd"));
    Await(Scenes::Unload("Crowd"));
    const int before = Laggard::completed;
    const std::int64_t frame = Clock::FrameCount();
    const SceneLoadPtr held = Scenes::LoadHeld("Crowd");
    // Ready at once, although no object need exist yet: for this load the progress does not tell
    // how far the making has come.
    EXPECT_EQ(held->Progress(), SceneLoad::ReadyProgress);
    const QDeadlineTimer deadline(5000);
    // Only events are processed and no frame is stepped, as the unchanged frame count confirms.
    // The deadline ends the loop if nothing is ever made.
    while (Laggard::completed == before && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
    }
    EXPECT_GT(Laggard::completed, before);
    EXPECT_LT(Laggard::completed, before + 10);
    EXPECT_EQ(Clock::FrameCount(), frame);
    EXPECT_FALSE(Scenes::IsLoaded("Crowd"));

    held->SetAllowActivation(true);
    // No waiting here: the activation completes the remaining laggards and loads the scene before
    // it returns.
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(Laggard::completed, before + 10);
    EXPECT_TRUE(Scenes::IsLoaded("Crowd"));
}

TEST_F(SceneLoading, WorkHandedOverWhileAHeldSceneIsMadeIsTakenAfterTheObjectInHand) {
    // On the system's clock, as the app runs, where handed-over work is taken between frames.
    FrameLoop::Start();
    // Stops the loop however the test ends, so that it does not run on into the next test.
    const ScopeGuard stop([] { FrameLoop::Stop(); });
    const SceneLoadPtr held = Scenes::LoadHeld("Couriers");
    const QDeadlineTimer deadline(10000);
    while (Courier::taken.size() < 6 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }

    // A slice has time for more than one of them, but gives way as soon as one hands its work over.
    EXPECT_EQ(Courier::taken,
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    held->SetAllowActivation(true);
    EXPECT_TRUE(Scenes::IsLoaded("Couriers"));
}

TEST_F(SceneLoading, AFailedLoadIsReportedAndEnds) {
    ExpectProblem("\"Missing\" could not be loaded");
    ExpectProblem("NoSuchType is not a type");

    // An unknown scene has failed by the time the call returns. "Broken" fails later, and a held
    // activation does not keep it from ending: Finished() then yields an empty reference.
    EXPECT_TRUE(Scenes::LoadAsync("Missing")->HasFailed());
    const SceneLoadPtr broken = Scenes::LoadAsync("Broken");
    broken->SetAllowActivation(false);

    EXPECT_FALSE(Await(broken->Finished()));
    EXPECT_TRUE(broken->HasFailed());
    EXPECT_EQ(news, (QStringList{"!Missing", "!Broken"}));
}

TEST_F(SceneLoading, APreparedSceneIsMadeAheadAsleepAndItsLoadOnlyPlacesIt) {
    const int before = Witness::made;
    Await(Scenes::Prepare("Pair"));
    // Extra frames give the prepared objects a chance to wake, which they must not do before a
    // load takes them.
    StepFrames(3);
    EXPECT_EQ(Witness::made, before + 1);
    EXPECT_FALSE(Scenes::IsLoaded("Pair"));
    EXPECT_EQ(Witness::TakeNotes(), "");

    const Ref<Scene> scene = Await(Scenes::LoadAsync("Pair")->Finished());
    EXPECT_EQ(Witness::made, before + 1);
    EXPECT_EQ(Witness::TakeNotes(),
              "common.Awake common.OnEnable common.Start common.Update common.LateUpdate");
    EXPECT_EQ(scene->Find("First")->Item()->parentItem(), Engine::Stage());
    scene->Find("First")->Item()->setWidth(40);
    EXPECT_EQ(scene->Find("Second/Follower")->Item()->width(), 40);

    // Only the next load takes prepared objects.
    EXPECT_TRUE(Scenes::Load("Pair"));
    EXPECT_EQ(Witness::made, before + 2);
    EXPECT_EQ(news, (QStringList{"+Pair", "+Pair"}));
}

TEST_F(SceneLoading, APreparationMakesItsObjectsASliceAtATimeBetweenFrames) {
    std::vector<int> completedByFrame;
    const QObject watcher;
    // Notes the count at the start of each frame. A value between 0 and 10 proves that a frame
    // began with the scene partly made. `watcher` comes after the vector and is destroyed before
    // it, which ends the subscription while the vector still exists.
    FrameLoop::Started.Add(&watcher, [&] { completedByFrame.push_back(Laggard::completed); });
    Await(Scenes::Prepare("Crowd"));

    // The first preparation of a run too: Qt makes a scene whole if nothing drives the slices yet.
    EXPECT_EQ(Laggard::completed, 10);
    EXPECT_TRUE(std::ranges::any_of(completedByFrame, [](int done) { return done > 0 && done < 10; }))
        << testing::PrintToString(completedByFrame);
    EXPECT_FALSE(Scenes::IsLoaded("Crowd"));
}

TEST_F(SceneLoading, ALoadThatComesBeforeThePreparationIsDoneTakesItOver) {
    const int before = Witness::made;
    const Task<> preparing = Scenes::Prepare("Pair");
    const SceneLoadPtr load = Scenes::LoadAsync("Pair");
    Await(preparing);
    EXPECT_TRUE(Await(load->Finished()));
    StepFrames(3);
    // One Witness in all: the load adopted the objects of the unfinished preparation instead of
    // making a second set, and both tasks still completed.
    EXPECT_EQ(Witness::made, before + 1);

    // A broken scene is reported by its load alone.
    ExpectProblem("NoSuchType is not a type");
    // The preparation ends normally and announces nothing. The failure appears in the news only
    // once Load() asks for the scene.
    Await(Scenes::Prepare("Broken"));
    EXPECT_TRUE(news.filter("!").isEmpty());
    EXPECT_FALSE(Scenes::Load("Broken"));
    EXPECT_EQ(news, (QStringList{"+Pair", "!Broken"}));
}

TEST_F(SceneLoading, ABackgroundLoadMakesItsObjectsASliceAtATimeAndWakesThemAtAFramesStart) {
    const int before = Laggard::completed;
    std::vector<int> completedByFrame;
    // -1 cannot be mistaken for a count, so a Loaded that never came would show in the check for
    // 10.
    int completedAtLoad = -1;
    bool loadedAtStartOfFrame = false;
    bool frameStarting = false;
    const QObject watcher;
    FrameLoop::Started.Add(&watcher, [&] {
        completedByFrame.push_back(Laggard::completed - before);
        frameStarting = true;
    });
    // `frameStarting` is true only from Started until Updating, so a scene loaded during the
    // updates or after them would leave `loadedAtStartOfFrame` false.
    FrameLoop::Updating.Add(&watcher, [&] { frameStarting = false; });
    Scenes::Loaded.Add(&watcher, [&](const Ref<Scene>&) {
        completedAtLoad = Laggard::completed - before;
        loadedAtStartOfFrame = frameStarting;
    });
    const SceneLoadPtr load = Scenes::LoadInBackground("Crowd");

    EXPECT_TRUE(Await(load->Finished()));
    EXPECT_TRUE(std::ranges::any_of(completedByFrame, [](int done) { return done > 0 && done < 10; }))
        << testing::PrintToString(completedByFrame);
    EXPECT_EQ(completedAtLoad, 10);
    EXPECT_TRUE(loadedAtStartOfFrame);
    EXPECT_EQ(news, QStringList{"+Crowd"});
}

TEST_F(SceneLoading, ABackgroundLoadWaitsForTheMakingsOfHeldLoadsAndOfPreparations) {
    const int witnesses = Witness::made;
    // Once `start` has made one of its ten laggards, the background load waits for the other nine.
    const auto madeAfter = [&](const std::function<void()>& start, const QString& name) {
        const int laggards = Laggard::completed;
        start();
        // The file compiles on a thread of its own, which a loaded machine may hold up.
        EXPECT_TRUE(StepUntilInRealTime([&] { return Laggard::completed > laggards; }, 30s, 10ms));
        const SceneLoadPtr background = Scenes::LoadInBackground(name);
        // Stops at whichever comes first, the background load being done or the tenth laggard. The
        // next two checks then require it to have been the laggard.
        EXPECT_TRUE(StepUntil([&] { return background->IsDone() || Laggard::completed == laggards + 10; }));
        EXPECT_FALSE(background->IsDone());
        EXPECT_EQ(Laggard::completed, laggards + 10);
        EXPECT_TRUE(Await(background->Finished()));
    };
    // Compiled already, so that only the makings take time.
    Await(Scenes::Prepare("Pair"));
    // Takes the objects just prepared, so it accounts for one Witness. The later counts add one
    // each for "Other-Pair" and "Another-Pair".
    ASSERT_TRUE(Scenes::Load("Pair"));

    SceneLoadPtr held;
    madeAfter(
        [&] {
            held = Scenes::LoadAsync("Crowd");
            held->SetAllowActivation(false);
        },
        "Other-Pair");
    EXPECT_EQ(Witness::made, witnesses + 2);
    // The background load waited for the held load's objects but not for its activation, so
    // "+Other-Pair" comes before "+Crowd" in the news.
    EXPECT_FALSE(held->IsDone());
    held->SetAllowActivation(true);
    EXPECT_TRUE(Await(held->Finished()));

    Task<> preparing;
    madeAfter([&] { preparing = Scenes::Prepare("Crowd"); }, "Another-Pair");
    EXPECT_EQ(Witness::made, witnesses + 3);
    EXPECT_TRUE(preparing.IsCompleted());
    EXPECT_EQ(news, (QStringList{"+Pair", "+Other-Pair", "+Crowd", "+Another-Pair"}));
}

TEST_F(SceneLoading, MergedObjectsKeepTheirBindingsAndGoWithTheirNewScene) {
    const Ref<Scene> instance = Scenes::Create("Instance");
    // Moves the objects of "Pair" into `instance`, and "Pair" stops being loaded. Neither this nor
    // Create() is announced, so the news holds only "+Pair" and "-Instance".
    Scenes::Merge(Scenes::Load("Pair"), instance);
    EXPECT_FALSE(Scenes::IsLoaded("Pair"));
    StepFrames();

    const Ref<SceneObject> follower = instance->Find("Second/Follower");
    instance->Find("First")->Item()->setWidth(40);
    EXPECT_EQ(follower->Item()->width(), 40);

    const Task<> unloading = Scenes::Unload("Instance");
    // The name is given up as soon as the unload begins, so a second Unload() finds nothing to do
    // and returns a task that has already succeeded. The objects are certain to be gone only after
    // the first task is awaited.
    EXPECT_FALSE(Scenes::IsLoaded("Instance"));
    EXPECT_TRUE(Scenes::Unload("Instance").IsSucceeded());
    Await(unloading);

    EXPECT_FALSE(follower);
    EXPECT_TRUE(Witness::TakeNotes().endsWith("common.OnDestroy"));
    EXPECT_EQ(news, (QStringList{"+Pair", "-Instance"}));
}

} // namespace
} // namespace Vexlin::Testing
