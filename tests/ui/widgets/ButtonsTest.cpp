/*
 * Drives four button helpers with simulated fingers and keys and compares what they report, in
 * order, with the expected list. Each test shows a small scene, adds listeners that write into a
 * local list, makes a gesture and steps time or frames before it reads the list. The list is
 * cleared between gestures, so that each expectation covers one gesture alone or, for the slow
 * clicks, one pair.
 */
#include "engine/controls/Button.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/widgets/buttons/BackButtonTrigger.h"
#include "ui/widgets/buttons/ButtonDepressedDetection.h"
#include "ui/widgets/buttons/DoubleClickHandler.h"
#include "ui/widgets/buttons/DragButton.h"

namespace Vexlin::Testing {
namespace {

using ButtonsTest = ToolkitTest;

TEST_F(ButtonsTest, AClickWaitsForASecondOneBeforeItCountsAlone) {
    Show(R"(Item { objectName: "card"; width: 400; height: 400; DoubleClickHandler {} })");
    const Ref<DoubleClickHandler> handler = Named("card")->GetComponent<DoubleClickHandler>();
    QList<std::pair<QString, double>> heard;
    // The time is kept with the word, so that the test can tell how long a click was held back as
    // well as that it came.
    handler->OnClick.Add(Lifetime::Forever(), [&] { heard.append({"click", Clock::Time()}); });
    handler->OnDoubleClick.Add(Lifetime::Forever(), [&] { heard.append({"double", Clock::Time()}); });
    const Vector2 centre = Hands::CentreOf(Named("card"));

    hands.Tap(centre);
    // 0.2 s is within the wait of about 0.35 s, so the two taps make one double click and neither
    // counts as a click.
    StepTime(0.2s);
    hands.Tap(centre);
    StepTime(1s);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].first, "double");

    // Two slow clicks count alone, each once the time for a second has passed.
    heard.clear();
    hands.Tap(centre);
    const double first = Clock::Time();
    // Longer than the wait, so the first click is already out, at about 0.35 s, when the second
    // tap comes at 0.5 s.
    StepTime(0.5s);
    hands.Tap(centre);
    const double second = Clock::Time();
    StepTime(1s);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].first, "click");
    EXPECT_EQ(heard[1].first, "click");
    // The margin of 0.05 s leaves room for the click to be raised on a frame somewhat after the
    // wait ends.
    EXPECT_NEAR(heard[0].second - first, 0.35, 0.05);
    EXPECT_NEAR(heard[1].second - second, 0.35, 0.05);
}

TEST_F(ButtonsTest, ADraggedButtonReportsItsDragAndNoClick) {
    Show(R"(DragButton { objectName: "handle"; width: 600; height: 200; clickCollider: grip
        Item { id: grip; width: 200; height: 200 } })");
    const Ref<DragButton> handle = Named<DragButton>("handle");
    QStringList heard;
    handle->Dragging.Add(Lifetime::Forever(), [&](const PointerEventData&) { heard << "drag"; });
    handle->DraggingCompleted.Add(Lifetime::Forever(), [&](const PointerEventData&) { heard << "done"; });
    handle->Clicked.Add(Lifetime::Forever(), [&] { heard << "click"; });

    // The drag starts on the grip, which covers the left 200 of the button's 600, and ends at 400,
    // below the button's height of 200.
    hands.Drag(At(100, 100), At(100, 400), 4);
    StepFrames(2);
    // At least two "drag" entries must come before the one "done"; how many there are depends on
    // the steps of the movement, so the number is not fixed.
    ASSERT_GE(heard.size(), 3);
    EXPECT_EQ(heard.first(), "drag");
    EXPECT_EQ(heard.last(), "done");
    EXPECT_FALSE(heard.contains("click"));

    // A tap counts on the grip only.
    heard.clear();
    // 500 across is on the button but beyond the grip, so nothing is heard.
    hands.Tap(At(500, 100));
    StepFrames(2);
    EXPECT_TRUE(heard.isEmpty());
    hands.Tap(At(100, 100));
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"click"}));
}

TEST_F(ButtonsTest, APressOnADisabledButtonIsReportedUnlessTheFingerLeftIt) {
    Show(R"(Button { objectName: "claim"; width: 300; height: 300; interactable: false
        ButtonDepressedDetection {} })");
    const Ref<ButtonDepressedDetection> detection = Named("claim")->GetComponent<ButtonDepressedDetection>();
    QStringList heard;
    detection->OnDepressed.Add(
        Lifetime::Forever(), [&](bool interactable) { heard << (interactable ? "down" : "down disabled"); });
    detection->OnCancel.Add(Lifetime::Forever(), [&] { heard << "cancel"; });
    detection->onClickOnDeactivatedButton.Add(Lifetime::Forever(), [&] { heard << "disabled click"; });
    const Vector2 centre = Hands::CentreOf(Named("claim"));

    // A finger that lifts leaves the button too.
    hands.Tap(centre);
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"down disabled", "disabled click", "cancel"}));

    heard.clear();
    hands.Press(centre);
    StepFrames(1);
    // The button is 300 by 300, so the finger is well outside it when it lifts: the press is
    // cancelled and no disabled click follows.
    hands.MoveTo(At(900, 900));
    hands.Release();
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"down disabled", "cancel"}));

    // An interactable button's press says so, and its tap is no disabled click.
    Named<Button>("claim")->SetInteractable(true);
    heard.clear();
    hands.Tap(centre);
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"down", "cancel"}));
}

TEST_F(ButtonsTest, TheBackKeyPressesTheNewestTriggersButtonWhileItCanBePressed) {
    SceneObject::Create("Back")->AddComponent<BackButtonManager>();
    Show(R"(Item {
        Button { objectName: "screenClose"; BackButtonTrigger {} }
        Button { objectName: "popupClose"; BackButtonTrigger {} } })");
    QStringList pressed;
    for (const char* name : {"screenClose", "popupClose"}) {
        // `name` is captured by value, because the loop variable is gone by the time a button is
        // pressed.
        Named<Button>(name)->Clicked.Add(Lifetime::Forever(), [&pressed, name] { pressed << name; });
    }
    const auto back = [&] {
        // Starts each key press with an empty list, so that the result names just the buttons
        // which that press reached.
        pressed.clear();
        hands.PressKey(Qt::Key_Escape);
        StepFrames(2);
        return pressed;
    };
    EXPECT_EQ(back(), QStringList({"popupClose"}));
    // A trigger whose button cannot be pressed is passed over and does not swallow the key, so the
    // older screen button gets it.
    Named<Button>("popupClose")->SetInteractable(false);
    EXPECT_EQ(back(), QStringList({"screenClose"}));
    // Now the popup's button is disabled and the screen's trigger declines, so the key presses
    // nothing.
    Named("screenClose")->GetComponent<BackButtonTrigger>()->SetAnswersBack(false);
    EXPECT_TRUE(back().isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
