/*
 * Builds screens of probe tabs in the container of the middle layout scene and checks how they
 * load, show, hide and leave. Tab makes an entry, Open wraps three of them in a section and hands
 * it to the initializer, whose call returns while the build still runs; tests then step the engine
 * until the static flag scenesLoading falls. Results are read from the probes' notes, from the
 * scene names the selection event appends and from a count of finished builds. Reading the notes
 * empties them, so tests clear them before the step they examine.
 */
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"

#include "core/config/SceneNames.h"
#include "engine/geometry/Canvas.h"
#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "engine/objects/Scenes.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/layout/TabProbe.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/container/MiddleLayoutUtility.h"
#include "ui/layout/container/TransitionLayoutContainer.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/transitions/TransitionManager.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vexlin::Testing {
namespace {

using Entry = LayoutTemplateMiddleSection::InitializationData;

// The probe's letter and index come back in what the tests read: Tab("B", 1) points at scene
// LayoutProbeB and carries 10 as its data, so its probe notes "B.Initialize(10)" and the selection
// event reports "LayoutProbeB".
Entry Tab(const QString& probe, int tabIndex, const QString& featureKey = {}) {
    Entry entry(Navigator::Url()->SetUrl("LayoutProbe" + probe + "/Canvas/Screen"), {}, {}, featureKey,
                std::nullopt);
    entry.SetTitle("Tab " + probe);
    entry.initializationData = tabIndex * 10;
    entry.tabIndex = tabIndex;
    return entry;
}

struct MiddleContainer : EngineTest {
    MiddleContainer() {
        UseSettings("[FeatureStates]\nOffFeature = Off");
        const Ref<Scene> loaded = Await(Scenes::LoadAsync(SceneNames::MiddleLayoutContainer())->Finished());
        object = loaded->Find("Canvas/MiddleContainer");
        StepFrames();
        // The listener object serves only as the key under which the handler is registered, so
        // that the destructor can remove it again.
        LayoutContainer::TabSelectedEvent.Add(
            &listener, [this](const UrlBuilderPtr& url) { selected.append(url->SceneName()); });
    }

    // The event is static and its handler captures this fixture. Left registered, it would append
    // to the list of a destroyed fixture when a later test selects a tab.
    ~MiddleContainer() override { LayoutContainer::TabSelectedEvent.RemoveAll(&listener); }

    /// Opens a screen of the three probe scenes, on the tab given.
    LayoutTemplateMiddleSectionPtr Open(int startingTab, HeaderMode header = HeaderMode::Tabs) {
        // Three tab lists of one entry each, not one list of three.
        QList<LayoutTemplateMiddleSection::TabList> tabs{{Tab("A", 0)}, {Tab("B", 1)}, {Tab("C", 2)}};
        auto section = std::make_shared<LayoutTemplateMiddleSection>(
            tabs, LayoutContainerData(header, true, true, {}, true, std::nullopt), startingTab, 0);
        // Counts the builds that were reported as finished. Tests expect one per section, even
        // when a tab failed to load or there was none.
        section->InitializedCallback = {Lifetime::Forever(), [this] { ++initialized; }};
        section->transitionInAnimationName = "In_Forward";
        // The build is only started here. Its transition and scene loads advance with the frames
        // that the caller steps afterwards.
        Initializer()->Initialize(section);
        return section;
    }

    // Looked up afresh on each call, so a test that points object at another container also gets
    // that container's initializer.
    Ref<MiddleLayoutTemplateInitializer> Initializer() const {
        return object->GetComponent<MiddleLayoutTemplateInitializer>();
    }
    Ref<Canvas> CanvasOf(const QString& probe) const {
        const Ref<Scene> instance = Scenes::Find(object->GetScene()->Name());
        const Ref<SceneObject> screen = instance ? instance->Find(probe) : nullptr;
        return screen ? Ref<Canvas>(Canvas::Around(screen->Item())) : nullptr;
    }
    bool LoadingShows() const { return object->Find("Loading")->IsActive(); }

    // The container under test. A build uses it up: a test that opens a second screen first points
    // this at the fresh container, found under the plain scene name.
    Ref<SceneObject> object;
    QObject listener;
    QStringList selected;
    int initialized = 0;
};

TEST_F(MiddleContainer, LoadsTheOpeningTabFirstThenTheOthersInTurnAndShowsOnlyTheOpeningOne) {
    Open(2);
    EXPECT_TRUE(MiddleLayoutTemplateInitializer::scenesLoading);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));

    // The starting index 2 puts C in front, and the remaining tabs follow in index order. The
    // numbers are ten times each tab's index.
    EXPECT_EQ(TabProbe::TakeNotes(), "C.Initialize(20) A.Initialize(0) B.Initialize(10)");
    EXPECT_EQ(initialized, 1);
    // The scene in use now carries a name ending in 0, which leaves the plain name to the
    // container prepared for the next screen.
    EXPECT_EQ(object->GetScene()->Name(), SceneNames::MiddleLayoutContainer() + "0");
    // Tabs out of sight must be found too, or a canvas wrongly left enabled could escape the
    // count. The check on the name below keeps canvases of other objects out of it.
    const QList<Ref<Canvas>> tabs = object->GetScene()->FindComponents<Canvas>(Inactive::Include);
    int enabled = 0;
    for (const Ref<Canvas>& canvas : tabs) {
        enabled += canvas->Object()->Name() == "Canvas" && canvas->CanvasEnabled() ? 1 : 0;
    }
    // The container's own canvas and the opening tab's.
    EXPECT_EQ(enabled, 2);
    EXPECT_FALSE(LoadingShows());
    // QStringList::value gives an empty string when nothing was selected, so a missing event fails
    // the comparison instead of reading past the end.
    EXPECT_EQ(selected.value(0), "LayoutProbeC");

    // The next screen's container is ready, and hidden.
    EXPECT_TRUE(Scenes::Find(SceneNames::MiddleLayoutContainer()));
    Screenshot("layout/tabs");
}

TEST_F(MiddleContainer, AStartThatNamesNoTabOpensTheFirst) {
    // The tabs have indices 0 to 2, so 7 matches none and the first one takes the opening place.
    // The loading order is then simply A, B, C.
    Open(7);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    EXPECT_EQ(TabProbe::TakeNotes(), "A.Initialize(0) B.Initialize(10) C.Initialize(20)");
    EXPECT_EQ(selected.value(0), "LayoutProbeA");
    EXPECT_FALSE(LoadingShows());
}

TEST_F(MiddleContainer, SelectingATabShowsItsCanvasAndClickingItIsAnnounced) {
    Open(0);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    QStringList clicked;
    LayoutContainer::TabClickedEvent.Add(
        &listener, [&clicked](const UrlBuilderPtr& url) { clicked.append(url->SceneName()); });
    const Ref<LayoutContainer> container = object->GetComponent<LayoutContainer>();
    // Opening the screen has already reported LayoutProbeA as selected.
    selected.clear();
    container->OnTabClicked(1);
    container->OnTabSelected(1);
    // The exact comparison also shows that the selection after the click did not announce a second
    // click.
    EXPECT_EQ(clicked, QStringList{"LayoutProbeB"});
    EXPECT_TRUE(selected.contains("LayoutProbeB"));
    // This handler refers to a local list, and the fixture's destructor clears only the selection
    // event, so it has to go before the test returns.
    LayoutContainer::TabClickedEvent.RemoveAll(&listener);

    // Covered, the screen draws nothing, its backdrop included; uncovered, only the selected tab comes back.
    const Ref<Canvas> backdrop = Canvas::Around(object->GetScene()->Find("Backdrop")->Item());
    container->HideContainer();
    EXPECT_FALSE(backdrop->CanvasEnabled());
    container->ShowContainer();
    EXPECT_TRUE(backdrop->CanvasEnabled());
    int enabled = 0;
    for (const Ref<Canvas>& canvas : object->GetScene()->FindComponents<Canvas>(Inactive::Include)) {
        enabled += canvas->Object()->Name() == "Canvas" && canvas->CanvasEnabled() ? 1 : 0;
    }
    // The container's canvas and that of tab B, selected above. A ShowContainer that enabled each
    // tab again would give 4.
    EXPECT_EQ(enabled, 2);
}

TEST_F(MiddleContainer, TheLayoutsBackdropIsLeftUndrawnOnlyWhileAScreensOwnCoversIt) {
    const Ref<Scene> layout = Await(Scenes::LoadAsync(SceneNames::LayoutTemplate())->Finished());
    const Ref<Canvas> under = layout->Find("LayoutCanvas/LayoutBackdrop")->GetComponent<Canvas>();
    // The fixture's own container is already loaded at this point, and the layout's backdrop is
    // drawn all the same.
    EXPECT_TRUE(under->CanvasEnabled());

    // A screen opened over the layout: its backdrop is whole and opaque over the window.
    const Ref<Scene> screen = Await(Scenes::LoadAsync(SceneNames::MiddleLayoutContainer())->Finished());
    const Ref<LayoutContainer> container = screen->FindComponent<LayoutContainer>(Inactive::Include);
    const Ref<Canvas> cover = Canvas::Around(screen->Find("Backdrop")->Item());
    StepFrames();
    EXPECT_FALSE(under->CanvasEnabled());

    // Whatever lets the layout's show through draws it again at once, and taking that back leaves it out.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> uncoverings{
        {"covered", [&](bool on) { on ? container->HideContainer() : container->ShowContainer(); }},
        {"hidden", [&](bool on) { cover->setVisible(!on); }},
        {"faded", [&](bool on) { cover->setOpacity(on ? 0.5 : 1); }},
        {"drawn elsewhere", [&](bool on) { cover->SetOffscreen(on); }},
        {"narrower", [&, width = cover->width()](bool on) { cover->setWidth(on ? width / 2 : width); }},
        {"moved", [&](bool on) { cover->setY(on ? 40 : 0); }},
        {"shrunk", [&](bool on) { cover->setScale(on ? 0.5 : 1); }},
        {"outgrown", [&, height = under->height()](bool on) { under->setHeight(on ? height * 2 : height); }},
    };
    for (const auto& [what, uncover] : uncoverings) {
        uncover(true);
        // No frame is stepped after the change, so the canvas has to react to the change itself
        // and not to a later update.
        EXPECT_TRUE(under->CanvasEnabled()) << what;
        uncover(false);
        EXPECT_FALSE(under->CanvasEnabled()) << what;
    }

    // Whatever the window's shape: one the stage fills but for a rounding error, one wide enough for bars at
    // the sides, which neither backdrop reaches.
    for (const QSize size : {QSize(303, 576), QSize(900, 974)}) {
        Engine::Window()->SetSize(size);
        EXPECT_FALSE(under->CanvasEnabled()) << size.width() << "x" << size.height();
    }
    // The window belongs to the engine and not to a scene, so its size would otherwise carry over
    // into the steps that follow.
    Engine::Window()->SetSize(PhoneWindow::DefaultSize);

    // The screen left as the next one opens over it.
    const Ref<Scene> next = Await(Scenes::LoadAsync(SceneNames::MiddleLayoutContainer())->Finished());
    StepFrames();
    // Two screens cover the layout here. Removing one must not bring the backdrop back while the
    // other still hides it; only unloading the second does.
    Await(Scenes::Unload(screen));
    EXPECT_FALSE(under->CanvasEnabled());
    Await(Scenes::Unload(next));
    EXPECT_TRUE(under->CanvasEnabled());
}

TEST_F(MiddleContainer, AnEntranceUnderAFullScreenTransitionEndsAtOnceAndTheTabComesSooner) {
    // Runs one entrance and returns the notes and the container's opacity as they stood 100 ms
    // after the start. Both runs go through the same steps, so only the covering transition can
    // make the difference.
    const auto entranceEnds = [this](bool covered) {
        if (covered) {
            TransitionManager::Begin();
            // The container may be opened only once the transition reports that the interface can
            // change unseen; before that the entrance would still be visible.
            EXPECT_TRUE(StepUntil(&TransitionManager::IsReadyForUIChange, 1s));
        }
        Open(0);
        StepTime(100ms);
        const QString notes = TabProbe::TakeNotes();
        const double opacity = object->Item()->opacity();
        EXPECT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
        // Drops the notes of the tabs that loaded after the sample, which would otherwise turn up
        // in the next run's notes.
        TabProbe::TakeNotes();
        TransitionManager::EndLoop();
        // The container just built would not play a first build again, so the next run gets the
        // fresh one.
        object = Scenes::Find(SceneNames::MiddleLayoutContainer())->Find("Canvas/MiddleContainer");
        return std::pair(notes, opacity);
    };
    ASSERT_TRUE(Await(Scenes::LoadAsync("Transition")->Finished()));
    StepFrames();

    // Seen, the entrance takes its time and the tab waits for it; covered, it stands at its end at once.
    const auto [seenNotes, seenOpacity] = entranceEnds(false);
    EXPECT_EQ(seenNotes, "");
    // An opacity below 1 shows that the entrance is still fading in, which explains why no tab has
    // noted anything yet.
    EXPECT_LT(seenOpacity, 1);
    const auto [coveredNotes, coveredOpacity] = entranceEnds(true);
    EXPECT_TRUE(coveredNotes.startsWith("A.Initialize(0)")) << coveredNotes.toStdString();
    EXPECT_EQ(coveredOpacity, 1);
    EXPECT_EQ(initialized, 2);
}

TEST_F(MiddleContainer, ShowingABuiltContainerAgainLoadsNothing) {
    const LayoutTemplateMiddleSectionPtr section = Open(0, HeaderMode::Default);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    TabProbe::TakeNotes();
    section->transitionInAnimationName = "In_Back";
    // The same section goes to the same initializer again with only its transition changed. The
    // empty notes and the count still at 1 show that neither the tabs nor the callback run a
    // second time.
    Initializer()->Initialize(section);
    StepFrames(5);
    EXPECT_EQ(TabProbe::TakeNotes(), "");
    EXPECT_FALSE(MiddleLayoutTemplateInitializer::scenesLoading);
    EXPECT_EQ(initialized, 1);
    Screenshot("layout/default");
}

TEST_F(MiddleContainer, AskEveryTabBeforeLeavingAndStopsAtTheFirstRefusal) {
    Open(0);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    TabProbe::TakeNotes();
    EXPECT_TRUE(Await(Initializer()->TryHaltAsync()));
    EXPECT_EQ(TabProbe::TakeNotes(), "A.TryHalt B.TryHalt C.TryHalt");

    for (const Ref<TabProbe>& probe : object->GetScene()->FindComponents<TabProbe>(Inactive::Include)) {
        // Only B refuses. A is asked and agrees, B ends the round, and C's note stays absent.
        probe->mayLeave = probe->label != "B";
    }
    EXPECT_FALSE(Await(Initializer()->TryHaltAsync()));
    EXPECT_EQ(TabProbe::TakeNotes(), "A.TryHalt B.TryHalt");

    // Telling the tabs that the screen leaves does not depend on their answers: B, which has just
    // refused, is told as well, and so is C.
    object->GetComponent<LayoutContainer>()->OnTransitionOut();
    EXPECT_EQ(TabProbe::TakeNotes(), "A.TransitionOut B.TransitionOut C.TransitionOut");
}

TEST_F(MiddleContainer, ATabWhoseSceneIsMissingLeavesTheOthersAndNavigationFree) {
    // The missing scene belongs to index 1, the starting tab, so the very first load is the one
    // that fails. Tab A has to load in spite of it.
    QList<LayoutTemplateMiddleSection::TabList> tabs{{Tab("A", 0)}, {Tab("Missing", 1)}};
    auto section = std::make_shared<LayoutTemplateMiddleSection>(
        tabs, LayoutContainerData(HeaderMode::Tabs, true, true, {}, true, std::nullopt), 1, 0);
    section->InitializedCallback = {Lifetime::Forever(), [this] { ++initialized; }};
    // Announced before the build starts, because the problem is reported while the scenes load.
    ExpectProblem("LayoutProbeMissing");
    Initializer()->Initialize(section);
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
    EXPECT_EQ(TabProbe::TakeNotes(), "A.Initialize(0)");
    EXPECT_EQ(initialized, 1);
    // The wanted tab never came, so its loading screen stays.
    EXPECT_TRUE(LoadingShows());
}

TEST_F(MiddleContainer, AScreenWithoutTabsStillTellsNavigationThatItIsUp) {
    // Two kinds of empty: no tab list at all, and one tab list without an entry.
    for (const QList<LayoutTemplateMiddleSection::TabList>& tabs :
         {QList<LayoutTemplateMiddleSection::TabList>{}, QList<LayoutTemplateMiddleSection::TabList>{{}}}) {
        auto section = std::make_shared<LayoutTemplateMiddleSection>(
            tabs, LayoutContainerData(HeaderMode::Tabs, true, true, {}, true, std::nullopt), 0, 0);
        section->InitializedCallback = {Lifetime::Forever(), [this] { ++initialized; }};
        // Each round must report its own build, so the count starts again from zero.
        initialized = 0;
        Initializer()->Initialize(section);
        ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
        EXPECT_EQ(initialized, 1);
        // The next screen comes in the fresh container that the build left ready.
        object = Scenes::Find(SceneNames::MiddleLayoutContainer())->Find("Canvas/MiddleContainer");
    }
}

TEST_F(MiddleContainer, LeavingDuringTheEntranceFreesNavigation) {
    Open(0);
    StepFrames();
    // Makes sure that the build is still waiting; if it were over, the check after the
    // interruption would prove nothing.
    ASSERT_TRUE(MiddleLayoutTemplateInitializer::scenesLoading);
    // Leaving cuts the entrance short, and its end is never reported.
    object->GetComponent<TransitionLayoutContainer>()->PlayTransition(TransitionNames::OutForward);
    // A build that waited only for the entrance's end would leave the flag set and this step would
    // fail.
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
}

TEST_F(MiddleContainer, AContainerDestroyedWhileItIsBuiltFreesNavigation) {
    Open(0);
    StepFrames();
    // Not awaited: the scene goes away in the middle of the build. The flag is static and outlives
    // the container, so destroying the container does not by itself clear it.
    Scenes::Unload(object->GetScene());
    ASSERT_TRUE(StepUntil([] { return !MiddleLayoutTemplateInitializer::scenesLoading; }));
}

} // namespace
TEST_F(MiddleContainer, TheUtilityHidesAndShowsTheScenesContainerOrSaysThereIsNone) {
    const Ref<Scene> scene = object->GetScene();
    const Ref<Canvas> canvas = scene->Find("Canvas")->GetComponent<Canvas>();
    MiddleLayoutUtility::ToggleContainerVisiblity(scene, false);
    EXPECT_FALSE(canvas->CanvasEnabled());
    MiddleLayoutUtility::ToggleContainerVisiblity(scene, true);
    EXPECT_TRUE(canvas->CanvasEnabled());

    // A scene created empty has no container to find. The utility then reports the scene by name,
    // and the test has to expect that report before the call.
    ExpectProblem("No layout container found in 'Bare'!");
    MiddleLayoutUtility::ToggleContainerVisiblity(Scenes::Create("Bare"), false);
}

} // namespace Vexlin::Testing
