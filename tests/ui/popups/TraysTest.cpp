/*
 * Builds trays and popup windows from QML, works them by drags, taps, the back key or direct
 * calls, and checks where they stand and which events they raise. In the tray tests ShowTray
 * connects listeners that append names to `heard`, and Heard() reads that record in the order of
 * the events. Reading also empties it, so each check covers only what happened since the last one.
 * Time moves only when a test steps it, so a tray must be given time before its margin is read.
 */
#include "engine/geometry/LayoutElement.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/popups/trays/PopupTray.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Testing {
namespace {

class TraysTest : public PopupsTest {
protected:
    /// A closeable tray, with the events that it raises noted.
    void ShowTray(const QString& properties = {}) {
        // `properties` is pasted in as QML. The newline after it ends its last entry, so
        // "allowClose: false; initMargin: 900" needs no closing semicolon.
        canvas = Show(R"(FloatingTray { id: tray; )" + properties + R"(
                 PopupTray { objectName: "Hooks"; popupController: tray.controller }
                 Label { objectName: "Words"; text: "Tray content" } })");
        controller = canvas->FindDescendant("FloatingTray")->GetComponent<FloatingPopupController>();
        for (const auto& [event, name] : std::initializer_list<std::pair<Event<>*, QString>>{
                 {&controller->CloseSelected, "close-selected"},
                 {&controller->Closed, "closed"},
                 {&controller->Maximized, "maximized"},
                 {&controller->MaximizeSelected, "maximize-selected"},
                 {&controller->MinimizeSelected, "minimize-selected"}}) {
            // `name` is captured by value because the binding ends with its turn of the loop, long
            // before the event is raised.
            event->Add(controller.Get(), [this, name] { heard << name; });
        }
    }

    // The spacer's height stands for the tray's place: the smaller it is, the higher the tray,
    // with 0 once it is maximized.
    float Margin() {
        return canvas->FindDescendant("TraySpacer")->GetComponent<LayoutElement>()->PreferredHeight();
    }

    Ref<SceneObject> canvas;
    Ref<FloatingPopupController> controller;
};

TEST_F(TraysTest, ACloseableTrayOpensAtItsMarginRisesOnAFlingUpAndClosesOnAFlingDown) {
    LaunchBare();
    ShowTray();
    EXPECT_FALSE(Sees("Tray content"));
    controller->Show();
    StepTime(1s);
    EXPECT_NEAR(Margin(), 615, 1);
    EXPECT_FALSE(WasLogged("has invalid")) << "the tray is authored whole";
    Screenshot("popups/tray");

    // Positive y drags upwards, taking the margin from 615 to 0; the negative drag further on goes
    // down.
    Drag("TrayGrip", {0, 300});
    StepTime(1s);
    EXPECT_NEAR(Margin(), 0, 1);
    EXPECT_EQ(Heard(), "maximize-selected maximized");

    Drag("TrayGrip", {0, -400});
    StepTime(1s);
    EXPECT_FALSE(Sees("Tray content"));
    // The fling closes the tray straight from its maximized place, with no "minimize-selected" on
    // the way.
    EXPECT_EQ(Heard(), "close-selected closed");
}

TEST_F(TraysTest, CloseCompletesForEveryCallerAndAtOnceForATrayNeverShown) {
    LaunchBare();
    ShowTray();
    Task<bool> unopened = controller->Close();
    ASSERT_TRUE(unopened.IsCompleted());
    EXPECT_TRUE(unopened.Result());

    controller->Show(false, 0.3F);
    StepTime(1s);
    // Drops whatever showing the tray noted, so that the last check sees the closing alone.
    Heard();
    Task<bool> first = controller->Close();
    Task<bool> second = controller->Close();
    EXPECT_FALSE(first.IsCompleted());
    StepTime(0.35s);
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    // Each call notes its own request, but the two share one closing: "closed" comes once and
    // completes both tasks.
    EXPECT_EQ(Heard(), "close-selected close-selected closed");
}

TEST_F(TraysTest, AFixedTrayShowsAtOnceAndItsHandleTogglesIt) {
    LaunchBare();
    ShowTray("allowClose: false; initMargin: 900; maxMargin: 200");
    controller->Show();
    // Only frames are stepped here, not a second as elsewhere, so the tray must stand at 900
    // without a long opening movement.
    StepFrames();
    EXPECT_NEAR(Margin(), 900, 1);
    Tap("TrayGrip");
    StepTime(1s);
    EXPECT_NEAR(Margin(), 200, 1);
    Tap("TrayGrip");
    StepTime(1s);
    EXPECT_NEAR(Margin(), 900, 1);
    Drag("TrayGrip", {0, -400});
    StepTime(1s);
    EXPECT_TRUE(Sees("Tray content"));
    // The drag that would close a closeable tray adds nothing: the last name comes from the second
    // tap, which took the margin from 200 back to 900.
    EXPECT_EQ(Heard(), "maximize-selected maximized minimize-selected");
}

TEST_F(TraysTest, ANavigationClosesOnlyATrayThatIsOpen) {
    LaunchBare();
    ShowTray("hideOnNavigation: true");
    // Raised by hand, so no real navigation is needed. The tray has not been shown yet and must
    // not even note a request to close.
    NavigationManager::BeginNavigatingEvent.Raise(nullptr);
    StepFrames();
    EXPECT_EQ(Heard(), "");

    controller->Show();
    StepTime(1s);
    NavigationManager::BeginNavigatingEvent.Raise(nullptr);
    StepTime(1s);
    EXPECT_FALSE(Sees("Tray content"));
    EXPECT_EQ(Heard(), "close-selected closed");
}

TEST_F(TraysTest, ATrayWithoutAControllerClosesAtOnceWithFalse) {
    LaunchBare();
    // Announced before Show because the complaint comes while the QML is being set up.
    ExpectProblem("has invalid 'popupController' value");
    const Ref<SceneObject> shown = Show(R"(Item { objectName: "Lonely"; PopupTray {} })");
    Task<bool> closing = shown->FindDescendant("Lonely")->GetComponent<PopupTray>()->Close();
    ASSERT_TRUE(closing.IsCompleted());
    // False sets this case apart from a tray that has a controller but was never shown, whose
    // Close gives true.
    EXPECT_FALSE(closing.Result());
}

TEST_F(TraysTest, AConfigurableWindowShowsItsRecordAndTheBackKeyCancels) {
    Open();
    manager->ShowConfigurablePopup(PopupWindowData::GetCancelAccept(
        "Delete account?", "This cannot be undone.", Note("accepted"), Note("cancelled"), QString("Delete")));
    WaitFor("Delete account?");
    EXPECT_TRUE(Sees(Locator::Term("Common/Cancel")));
    EXPECT_TRUE(Sees("Delete"));
    Screenshot("popups/window");
    PressBack();
    WaitUntilGone("Delete account?");
    EXPECT_EQ(Heard(), "cancelled");

    manager->ShowConfigurablePopup(PopupWindowData::GetConfirm({}, "No ads right now."));
    WaitFor("No ads right now.");
    // A tap on the words themselves must leave the window open; only its button closes it.
    hands.Tap(Find<SceneObject>("No ads right now."));
    StepFrames(2);
    EXPECT_TRUE(Sees("No ads right now."));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("No ads right now.");
}

} // namespace
} // namespace Vexlin::Testing
