/*
 * Builds small QML scenes around two debugging aids and reads back which objects are active or
 * what a button says. The HUD test authors its objects in the opposite of the state it expects,
 * then switches the HUD on and off. The sample sheet test leaves controls out on purpose. Frames
 * are stepped after a scene is built and after the HUD is switched, since the components act
 * during frames.
 */
#include "features/settings/presentation/debug/DebugTools.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using DebugTools = EngineTest;

// On, Seen and Upright are authored visible and must end up hidden, while Off, Unseen and
// NotTurned go the other way. An object the HUD failed to reach would therefore keep its authored
// state and be noticed.
TEST_F(DebugTools, TheHudHidesItselfAndItsObjectsFollowWhetherItIsActive) {
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Item { objectName: "Hud"; HUD { enableOnActive: on; disableOnActive: off; enableOnVisible: seen
                                           disableOnVisible: unseen; enableOnActiveAndNotRotated: upright
                                           disableOnActiveAndRotated: notTurned } }
            Item { id: on; objectName: "On" }
            Item { id: off; objectName: "Off"; visible: false }
            Item { id: seen; objectName: "Seen" }
            Item { id: unseen; objectName: "Unseen"; visible: false }
            Item { id: upright; objectName: "Upright" }
            Item { id: notTurned; objectName: "NotTurned"; visible: false }
        })");
    StepFrames();
    const auto active = [&](const char* name) { return root->Find(name)->IsActive(); };
    EXPECT_FALSE(active("Hud"));
    EXPECT_FALSE(active("On"));
    EXPECT_TRUE(active("Off"));
    EXPECT_FALSE(active("Seen")) << "it is not to be seen unless authored so";
    EXPECT_TRUE(active("Unseen"));
    EXPECT_FALSE(active("Upright"));
    EXPECT_TRUE(active("NotTurned"));

    // A developer who turns it on sees its objects of the active state; the phone-shaped window is upright.
    root->Find("Hud")->SetActive(true);
    StepFrames();
    EXPECT_TRUE(active("On"));
    EXPECT_FALSE(active("Off"));
    EXPECT_TRUE(active("Upright"));
    // Its slot switches off only when the HUD is active and the screen is rotated. Just the first
    // holds here, so it stays on.
    EXPECT_TRUE(active("NotTurned"));
    root->Find("Hud")->SetActive(false);
    StepFrames();
    EXPECT_FALSE(active("On"));
    EXPECT_FALSE(active("Upright"));
}

// A sample sheet without some of its controls says which, and the ones it has still follow the switch.
TEST_F(DebugTools, ASampleSheetWithoutSomeControlsSaysSoAndKeepsTheRest) {
    // Each control left out is reported by its property name, as in "has invalid 'button2' value".
    // The expectations come before the scene, because the reports arise while it starts up.
    for (const char* part : {"button2", "toggle", "slider"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    const Ref<SceneObject> root = Instantiate(R"(
        Item {
            Prototype { button1: first }
            SecondaryButton { id: first; objectName: "Button1" }
        })");
    StepFrames(2);
    const Ref<Settings::Prototype> sheet = root->GetComponentInChildren<Settings::Prototype>();
    ASSERT_TRUE(sheet);
    // Looks the label up again on each call, so it reads the present text. The label property is
    // held as a plain QObject pointer and has to be cast to TextItem.
    const auto label = [&] {
        return qobject_cast<TextItem*>(root->Find("Button1")->Item()->property("label").value<QObject*>())
            ->PlainText();
    };
    EXPECT_EQ(label(), "Untoggled");
    sheet->SetToggled(true);
    EXPECT_EQ(label(), "Toggled");
    sheet->SetToggled(false);
}

} // namespace
} // namespace Vexlin::Testing
