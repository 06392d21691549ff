/*
 * Steps a real NavigationManager through frames with small scenes written as QML, and checks its
 * stack, clean-up, refusals, queued requests, transitions and start-up gate. Open sends a
 * Navigator URL and steps frames, Back awaits the manager's answer, and Current reads the result
 * from the manager's URL. What reached the screens is read from HaltingScreen's static log, and
 * its static flag makes a screen refuse to be left. Without the Transition scene, tests check the
 * outcome a few frames after Open; the splash test loads it and has to wait for the cover.
 */
#include "ui/navigation/NavigationManager.h"

#include "core/config/SceneNames.h"
#include "engine/objects/ObjectTemplate.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"
#include "tests/ui/navigation/HaltingScreen.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/bars/HistoryNavigator.h"
#include "ui/navigation/routing/ReadinessGate.h"
#include "ui/navigation/transitions/TransitionManager.h"

namespace Vexlin {
namespace {

using Testing::HaltingScreen;

struct Navigation : Testing::EngineTest {
    Navigation() {
        // The test whose tabs are all switched off relies on this: its row names Store.
        Testing::UseSettings("[FeatureStates]\nStore = Off");
        // Both members are static and outlive a test, so a refusal set by one test would otherwise
        // carry over into the next.
        HaltingScreen::initialized.clear();
        HaltingScreen::mayLeave = true;
        manager = SceneObject::Create("Navigation")->AddComponent<NavigationManager>();
    }

    /// A loaded scene whose screen is "<name>/Canvas/<name>Screen".
    void AddScene(const QString& name) {
        // For "Red" the item becomes "RedScreen", which matches the path "Red/Canvas/RedScreen"
        // that Open builds and the name that HaltingScreen logs.
        const QString qml =
            QString("Scene { Canvas { objectName: \"Canvas\"; Item { objectName: \"%1Screen\"; "
                    "HaltingScreen {} } } }")
                .arg(name);
        Scenes::Load(SceneNames::GetAppSceneName(name), TemplateFrom(qml));
    }

    /// Loads the screen's scene again if navigation has unloaded it.
    UrlBuilderPtr Open(const QString& name, Value data = {}, NavigateOptions options = {}) {
        // "Nowhere" is left unloaded on purpose, so that navigating to it meets a scene that
        // cannot load.
        if (!Scenes::IsLoaded(SceneNames::GetAppSceneName(name)) && name != "Nowhere") {
            AddScene(name);
        }
        const UrlBuilderPtr url = Navigator::Url();
        url->NavigateToUrl(name + "/Canvas/" + name + "Screen", std::move(data), std::move(options));
        // Callers read Current straight after this. With the Transition scene loaded the change
        // can still be under way after these two frames.
        StepFrames(2);
        return url;
    }

    // Gives true when there was nothing to go back to as well, and false when the open screen
    // refuses. The answer is taken before the extra frames run.
    bool Back() {
        const bool result = Await(manager->TryNavigateBackAsync());
        StepFrames(3);
        return result;
    }

    // Takes the part before the first '/', then what follows its first '-':
    // "X-Red/Canvas/RedScreen" gives "Red". A scene name without '-' gives an empty string.
    QString Current() const { return manager->CurrentURL().section('/', 0, 0).section('-', 1); }

    Ref<NavigationManager> manager;
};

TEST_F(Navigation, BackReturnsToTheScreenBelowWithItsSavedData) {
    AddScene("Red");
    AddScene("Blue");
    Open("Red", "first");
    const UrlBuilderPtr blue = Open("Blue", "second");
    EXPECT_EQ(Current(), "Blue");
    EXPECT_TRUE(manager->CanNavigateBack());

    EXPECT_TRUE(Back());
    EXPECT_EQ(Current(), "Red");
    EXPECT_FALSE(manager->CanNavigateBack());
    // Red is initialized a second time on the return, with "first" again although Back passes no
    // data, so its entry must keep what it was opened with.
    EXPECT_EQ(HaltingScreen::initialized,
              (QStringList{"RedScreen=first", "BlueScreen=second", "RedScreen=first"}));
    // The closed screen's scene goes with its entry.
    StepFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded(blue->Scene()));

    // With one screen there is nowhere to go, and that is no failure.
    EXPECT_TRUE(Back());
    EXPECT_EQ(Current(), "Red");
}

// What reports an overlapping navigation names the scene by this, the sign-in's URL too, which is written
// whole rather than parsed.
TEST_F(Navigation, EveryKindOfUrlNamesItsScene) {
    // The leading slashes must not count as an empty first part of the path.
    EXPECT_EQ(Navigator::Url()->SetUrl("//Red/Canvas/RedScreen")->SceneName(), "Red");
    EXPECT_EQ(Navigator::Login()->Scripts()->SceneName(), SceneNames::Login());
    EXPECT_EQ(Navigator::MaintenanceModeUrl()->SceneName(), SceneNames::MaintenanceMode());
}

TEST_F(Navigation, AScreenThatRefusesKeepsTheUserOnItForBackAndHome) {
    AddScene("Red");
    AddScene("Blue");
    Open("Red");
    Open("Blue");
    // Set only once both screens are open, so that the refusal bears on nothing but the two
    // attempts to leave Blue.
    HaltingScreen::mayLeave = false;
    EXPECT_FALSE(Back());
    EXPECT_FALSE(Await(manager->TryNavigateHomeAsync()));
    EXPECT_EQ(Current(), "Blue");
    EXPECT_TRUE(manager->CanNavigateBack());
}

TEST_F(Navigation, TwoQueuedBackPressesBothGoBack) {
    for (const char* name : {"Red", "Blue", "Green"}) {
        AddScene(name);
        Open(name);
    }
    // The second press is asked for before the first is awaited. From Green the first leads to
    // Blue and the second to Red; if the second were dropped or merged with the first, Blue would
    // stay open.
    const Task<bool> first = manager->TryNavigateBackAsync();
    const Task<bool> second = manager->TryNavigateBackAsync();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    StepFrames(5);
    EXPECT_EQ(Current(), "Red");
    EXPECT_FALSE(manager->Navigating());

    // And a later press is not stuck behind them.
    Open("Blue");
    EXPECT_TRUE(Back());
    EXPECT_EQ(Current(), "Red");
}

TEST_F(Navigation, TheStackKeepsTheSixNewestScreens) {
    const QStringList names{"A", "B", "C", "D", "E", "F", "G", "H"};
    for (const QString& name : names) {
        AddScene(name);
        Open(name);
    }
    // The newest navigation's clean-up trims to six before it pushes, so one more may stand above them.
    int backs = 0;
    while (manager->CanNavigateBack()) {
        // An ASSERT, because a refused press leaves the stack as it is and the loop would not end.
        ASSERT_TRUE(Back());
        ++backs;
    }
    // The bottom entry cannot be left, so the presses are one fewer than the entries: six entries
    // give 5 and seven give 6.
    EXPECT_LE(backs, 6);
    EXPECT_GE(backs, 5);
    // A is the oldest of the eight, so trimming must have removed its entry, and its scene has to
    // go with it.
    EXPECT_FALSE(Scenes::IsLoaded(SceneNames::GetAppSceneName("A")));
}

TEST_F(Navigation, ClearingTheStackUsesTheClearingTransitionsUnlessOthersAreGiven) {
    AddScene("Red");
    AddScene("Blue");
    Open("Red");
    const UrlBuilderPtr cleared = Open("Blue", {}, {.clearStack = true});
    EXPECT_EQ(cleared->GetTransitionOutAnimation(), TransitionNames::OutClear);
    EXPECT_FALSE(manager->CanNavigateBack());

    // Only the way in is given here, so the way out still falls back to the clearing one: the two
    // are chosen separately.
    const UrlBuilderPtr scaled =
        Open("Red", {}, {.clearStack = true, .transitionIn = TransitionNames::InScale});
    EXPECT_EQ(scaled->LoadTransitionAnimation(), TransitionNames::InScale);
    EXPECT_EQ(scaled->GetTransitionOutAnimation(), TransitionNames::OutClear);
}

TEST_F(Navigation, AScreenWhoseTabsAreAllSwitchedOffOpensNothingAndKeepsTheTitles) {
    AddScene("Red");
    Open("Red");
    manager->AddMiddleSceneTitle("Red title");
    const auto row = LayoutDefinitions::GetStandaloneScreen(
        {Navigator::Url()->SetUrl("Store/Canvas/Controller"), "Store/TITLE", {}, "Store", std::nullopt}, {},
        true);
    const UrlBuilderPtr url = Navigator::Url();
    // Asking to clear the stack makes the check stricter: a request that opens nothing must not
    // clear Red's entry or title on the way.
    url->NavigateToUrl(Navigator::LayoutMiddleMain, row, {.clearStack = true});
    StepFrames(3);
    EXPECT_EQ(Current(), "Red");
    EXPECT_EQ(manager->GetMiddleSceneTitle(), "Red title");
}

TEST_F(Navigation, AScreenWhoseSceneCannotLoadIsDroppedAndUncovered) {
    AddScene("Red");
    Open("Red");
    ExpectProblem("could not be loaded");
    Open("Nowhere");
    StepFrames(5);
    EXPECT_EQ(Current(), "Red");
    // IsPlaying holds an optional bool. Comparing with true accepts both empty and false, so this
    // fails only if a transition still plays over Red.
    EXPECT_NE(TransitionManager::IsPlaying(), true);
    EXPECT_FALSE(manager->Navigating());
}

TEST_F(Navigation, TheHistoryButtonGoesBackWhileThereIsABehindAndHomeOtherwise) {
    const Ref<HistoryNavigator> history = Instantiate<HistoryNavigator>("HistoryNavigatorTemplate {}");
    StepFrames();
    // Joins both states, so two active buttons would read "backhome" and none would read "", and
    // either fails the comparisons.
    const auto shown = [&] {
        return QString(history->BackButton()->Object()->IsActive() ? "back" : "") +
               (history->HomeButton()->Object()->IsActive() ? "home" : "");
    };
    EXPECT_EQ(shown(), "home");
    Open("Red");
    Open("Blue");
    EXPECT_EQ(shown(), "back");

    // Inert while a screen change runs.
    const UrlBuilderPtr elsewhere = Navigator::Url()->SetUrl("Elsewhere/Canvas");
    // Raised by hand with no navigation behind it, which shows that the button follows the events.
    // The matching finish comes before the click, so that the click does not meet an inert button.
    NavigationManager::BeginNavigatingEvent.Raise(elsewhere);
    EXPECT_FALSE(history->BackButton()->IsInteractable());
    NavigationManager::FinishedNavigatingEvent.Raise(elsewhere);

    history->BackButton()->ForceClick();
    StepFrames(5);
    EXPECT_EQ(Current(), "Red");
    EXPECT_EQ(shown(), "home");
    EXPECT_TRUE(history->HomeButton()->IsInteractable());
}

TEST_F(Navigation, TheFirstScreenIsMadeUnseenWhileTheTransitionComesOverTheSplash) {
    Await(Scenes::LoadAsync("Transition")->Finished());
    Await(Scenes::LoadAsync(SceneNames::Splash())->Finished());
    Scenes::Load(SceneNames::GetAppSceneName("Red"),
                 TemplateFrom("Scene { Canvas { objectName: \"Canvas\"; Rectangle { anchors.fill: parent; "
                              "color: \"red\" } Item { objectName: \"RedScreen\"; HaltingScreen {} } } "
                              // What the screen's build opens over itself, such as a popup.
                              "Canvas { sortOrder: 700; Rectangle { width: 40; height: 40; "
                              "color: \"blue\" } } }"));
    ShowWindow();
    StepFrames();
    const QPointF middle = Engine::Stage()->boundingRect().center();
    // The blue square reaches 40 from the corner both ways, so an offset of 20 lands in its
    // centre, while the middle of the stage shows the red rectangle.
    const QPointF corner = Engine::Stage()->boundingRect().topLeft() + QPointF(20, 20);
    // Grabs the window anew at each call, so the same check serves before and after the
    // transition.
    const auto redShows = [&] { return Testing::ColorAt(Grab(), middle) == QColor(Qt::red); };
    const auto popupShows = [&] { return Testing::ColorAt(Grab(), corner) == QColor(Qt::blue); };

    Open("Red");
    EXPECT_FALSE(TransitionManager::IsReadyForUIChange());
    // Red is already initialized although the cover is not yet complete, which is why the pixels
    // below must show neither it nor its popup. Nothing follows '=' because Open passed no data.
    EXPECT_EQ(HaltingScreen::initialized, QStringList{"RedScreen="});
    EXPECT_EQ(TransitionManager::IsPlaying(), true);
    EXPECT_FALSE(redShows());
    EXPECT_FALSE(popupShows());
    Screenshot("navigation/first-screen-under-the-coming-transition");
    EXPECT_TRUE(StepUntil([] { return TransitionManager::IsPlaying() == false; }, 1s));
    StepTime(1s);
    EXPECT_TRUE(redShows());
    EXPECT_TRUE(popupShows());

    // A later screen is made once the transition covers the one before, as ever, however the splash lies.
    Open("Blue");
    // Blue has been asked for but not yet made, so Red's entry is still the last in the log.
    EXPECT_TRUE(HaltingScreen::initialized.endsWith("RedScreen="));
    EXPECT_TRUE(StepUntil([] { return TransitionManager::IsPlaying() == false; }, 1s));
    EXPECT_TRUE(HaltingScreen::initialized.endsWith("BlueScreen="));
}

TEST_F(Navigation, RequestsWaitBehindOneLoadingScreenForTheLastStartUpTasks) {
    Await(Scenes::LoadAsync("Loading")->Finished());
    StepFrames();
    ReadinessGate gate;
    TaskCompletionSource<> secondary;
    // Only the first task is under the test's control. The default-constructed one must not hold
    // the gate, since finishing the first has to be enough to open it.
    gate.SetPendingTasks({secondary.GetTask(), Task<>()});
    const Task<bool> first = gate.Pass();
    const Task<bool> second = gate.Pass();
    StepFrames(3);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_TRUE(NavigationManager::NavigationLocked());
    // Two requests wait but the message is logged once, so the second joins the wait already
    // begun.
    EXPECT_EQ(LogLines().count("Waiting for pending tasks to be completed to init navigation..."), 1);

    secondary.TrySetResult();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    StepFrames(2);
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    // A request made after the tasks are done passes as well, with no task left to complete.
    EXPECT_TRUE(Await(gate.Pass()));
}

} // namespace
} // namespace Vexlin
