/*
 * Loads a screen's scene into a tray of a popup and checks its placing, its cameras, its
 * transitions and its end. LoadScene returns a task that lasts as long as the screen is hosted, so
 * tests keep it, step until the scene's Stage appears below the root, and end it with Reset. A
 * scene that cannot be loaded ends the task early with false.
 */
#include "ui/layout/hosting/SceneContainer.h"
#include "engine/objects/Scenes.h"
#include "engine/space/Camera.h"
#include "tests/support/engine/ToolkitTest.h"
#include "tests/ui/layout/TabProbe.h"

namespace Vexlin::Testing {
namespace {

struct HostedScreen : ToolkitTest {
    HostedScreen() {
        // The host lies exactly over a tray 500 high, far lower than the screen, which the camera
        // check relies on. The shade starts hidden and is listed among the objects shown during
        // navigation.
        Show(R"(Item { anchors.fill: parent
            Item { id: trayArea; y: 1000; width: 1125; height: 500; Item { objectName: "Tray"; anchors.fill: parent } }
            Item { objectName: "Host"; anchors.fill: trayArea
                SceneContainer {
                    root: host; layoutContainer: transitions; layoutGroup: column
                    bottomPanel: bottom; loadingScreenController: loading; objectsToShowOnNavigation: [shade] }
                LoadingScreenController { id: loading }
                TransitionLayoutContainer { id: transitions }
                Item { id: host; objectName: "Content"; anchors.fill: parent }
                Item { id: shade; objectName: "Shade"; anchors.fill: parent; visible: false }
                VerticalLayoutGroup { id: column; Item { LayoutElement { id: bottom } } } }
            SpaceObject { objectName: "Meshes" } })");
        container = Named("Host")->GetComponent<SceneContainer>();
    }

    // The 7 is the data handed to the screen, which its probe notes as "Hosted.Initialize(7)". The
    // path to the screen starts with the scene's name, so another name changes both.
    Task<bool> Load(const QString& scene = "HostedProbe") {
        return container->LoadScene(scene, scene + "/Canvas/Screen", "In_No_Animation", 7, Named("Meshes"),
                                    RectTransform::Of(Named("Tray")), false);
    }

    Ref<Camera> CameraOf(const QString& name) const { return Named(name)->GetComponent<Camera>(); }

    Ref<SceneContainer> container;
};

TEST_F(HostedScreen, HostsTheScreenInTheTrayAndOrdersItsCamerasFromThePopupsDepth) {
    // Awaiting this here would never return, since the task completes only after the Reset further
    // down.
    const Task<bool> hosting = Load();
    ASSERT_TRUE(StepUntil([&] { return bool(root->FindDescendant("Stage")); }));
    EXPECT_EQ(TabProbe::TakeNotes(), "Hosted.Initialize(7)");
    EXPECT_TRUE(Named("Content")->FindDescendant("Screen"));
    EXPECT_FALSE(Scenes::Find("Zezezuve-HostedProbe"));

    // The popup has no camera of its own; a camera beyond the scene's own keeps its distance above it.
    EXPECT_FALSE(WasLogged("has invalid")) << "the tray's page is authored whole";
    EXPECT_EQ(CameraOf("Near")->Depth(), 0);
    EXPECT_EQ(CameraOf("Far")->Depth(), 2);
    // Made for the whole screen, the 3D content keeps its size in a panel of 500.
    container->SetMeshCamerasEnabled(true);
    const float screenHeight = RectTransform::Of(root)->Height();
    // The expected value is 30 scaled by the whole height over the tray's 500: a root 1000 high
    // would give 60.
    EXPECT_FLOAT_EQ(CameraOf("Near")->FieldOfView(), 30 * screenHeight / 500);

    // A hide with nothing to play is over at once, and hides the hosted canvas.
    const Task<> hidden = container->SetVisibleAsync(false, "Out_No_Animation");
    // Read without stepping a frame, so the task must already be complete when the call returns.
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(CameraOf("Near")->IsEnabled());

    // Nor does a hide whose caller has given up wait for its transition.
    CancellationSource gaveUp;
    // Cancelled before the hide is requested, so the token is already spent when the container
    // receives it.
    gaveUp.Cancel();
    EXPECT_TRUE(container->SetVisibleAsync(true, "In_Forward").IsCompleted());
    EXPECT_TRUE(container->SetVisibleAsync(false, "Out_Forward", gaveUp.Token()).IsCompleted());

    // Hiding is not the end of hosting: the task is still open after several hides, and only Reset
    // settles it.
    EXPECT_FALSE(hosting.IsCompleted());
    container->Reset();
    EXPECT_TRUE(hosting.Result());
    // The task's result is there right after Reset, while the hosted objects need to be gone only
    // some frames later.
    StepFrames();
    EXPECT_FALSE(root->FindDescendant("Stage"));
}

TEST_F(HostedScreen, ThePageTakesTouchesOnlyUntilItsTransitionEnds) {
    const Task<bool> hosting = Load();
    ASSERT_TRUE(StepUntil([&] { return bool(root->FindDescendant("Stage")); }));
    // The fixture's transitions have nothing to play, so each one ends as it starts.
    for (const bool visible : {true, false, true}) {
        const char* const transition = visible ? "In_Forward" : "Out_Forward";
        EXPECT_TRUE(container->SetVisibleAsync(visible, transition).IsCompleted()) << transition;
        EXPECT_FALSE(Named("Shade")->IsActive()) << "the shade is still up after " << transition;
    }
    container->Reset();
    EXPECT_TRUE(hosting.Result());
}

TEST_F(HostedScreen, AMissingSceneHostsNothingAndACancelledTokenCompletesTheScreen) {
    // The scene's name is expected in the problem reported while loading, so this has to precede
    // the load.
    ExpectProblem("Missing");
    EXPECT_FALSE(Await(Load("Missing")));

    CancellationSource caller;
    int completed = 0;
    container->Completed.Add(Lifetime::Forever(), [&completed] { ++completed; });
    const Task<bool> hosting = container->LoadScene("HostedProbe", "HostedProbe/Canvas/Screen", {}, {}, {},
                                                    RectTransform::Of(Named("Tray")), true, caller.Token());
    ASSERT_TRUE(StepUntil([&] { return bool(root->FindDescendant("Stage")); }));
    caller.Cancel();
    // Cancelling the caller's token raises Completed once, before any further frame. The result
    // read after Reset is still true, unlike that of a scene which never loaded.
    EXPECT_EQ(completed, 1);
    container->Reset();
    EXPECT_TRUE(hosting.Result());
}

} // namespace
} // namespace Vexlin::Testing
