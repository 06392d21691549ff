/*
 * Makes taps, holds and drags on a card and compares the words its listeners write with the
 * expected sequence. ShowCard hears the gestures alone, while ShowCardInDetail adds the pressed
 * look and the progress of a long press, so that the order between them can be checked. Both write
 * into one list on the fixture, which grows until a test clears it; some expectations therefore
 * include words from earlier gestures. The last test covers a link that passes pointer events on
 * to another object.
 */
#include "ui/widgets/pointer/InteractableTrigger.h"

#include "engine/controls/Button.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/widgets/pointer/PointerEventLink.h"

namespace Vexlin {
namespace {

class InteractableTriggerTest : public Testing::ToolkitTest {
protected:
    /// Hears the gestures of a card of the given settings.
    Ref<InteractableTrigger> ShowCard(const QString& settings) {
        Show("InteractableTrigger { objectName: \"Card\"; width: 400; height: 560; " + settings + " }");
        return HearGestures();
    }

    /// Also hears the pressed look and the long press's progress, the rising part of which as one word. The
    /// card lies in a list, which can take a drag from it.
    Ref<InteractableTrigger> ShowCardInDetail(const QString& settings) {
        Show("ScrollRect { width: 1125; height: 2000; horizontal: false; vertical: true\n"
             "    Item { width: 1125; height: 4000\n"
             "        InteractableTrigger { objectName: \"Card\"; width: 400; height: 560; " +
             settings + " } } }");
        // The gesture listeners are added before the detailed ones, but the tests rely on the
        // order of the card's events, not on the order of these calls.
        const Ref<InteractableTrigger> card = HearGestures();
        card->OnPressedStateChanged.Add(
            Lifetime::Forever(), [this](bool pressed) { heard << (pressed ? "pressed" : "released"); });
        card->OnLongPressProgress.Add(Lifetime::Forever(), [this](float progress) {
            const QString word = progress == 0 ? "0" : progress == 1 ? "1" : "rising";
            // Progress comes in many small steps, so a run of "rising" is written once. "0" and
            // "1" are written each time, so a repeated 0 would show up as a second entry.
            if (heard.isEmpty() || heard.last() != word || word != "rising") {
                heard << word;
            }
        });
        return card;
    }

    Ref<InteractableTrigger> HearGestures() {
        // The card is looked up by name, so the scene must have been shown before this is called.
        const Ref<InteractableTrigger> card = Named<InteractableTrigger>("Card");
        card->OnClicked.Add(Lifetime::Forever(), [this] { heard << "click"; });
        card->OnDoubleClicked.Add(Lifetime::Forever(), [this] { heard << "double"; });
        card->OnLongPressed.Add(Lifetime::Forever(), [this] { heard << "long"; });
        return card;
    }

    QStringList heard;
};

TEST_F(InteractableTriggerTest, HoldingGivesALongPressAndNoClick) {
    const Ref<InteractableTrigger> card = ShowCard("longPress: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Press(centre);
    // Together with the next step this brackets the hold time: nothing after 0.5 s, the long press
    // by 0.7 s.
    StepTime(0.5s);
    EXPECT_TRUE(heard.isEmpty());
    StepTime(0.2s);
    hands.Release();
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"long"}));

    // The swallowed click belonged to the held press alone; the next tap clicks as usual, and
    // without double clicks it does not have to wait.
    hands.Tap(centre);
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"long", "click"}));
}

TEST_F(InteractableTriggerTest, TwoQuickTapsAreOneDoubleClickAndOneWaitsForItsSecond) {
    const Ref<InteractableTrigger> card = ShowCard("doubleClick: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Tap(centre);
    StepFrames(1);
    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double"}));

    // A lone tap comes out as a click once no second one has followed; the first "double" is still
    // in the list.
    hands.Tap(centre);
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double", "click"}));

    // A card that goes while its click waits for a second tap says nothing more.
    hands.Tap(centre);
    // Destroyed straight after the tap, while the click is pending, so the list must stay as it
    // was.
    Destroy(card->Object());
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"double", "click"}));
}

TEST_F(InteractableTriggerTest, ALongPressRisesToOneThenEndsThePressAndSwallowsTheClick) {
    const Ref<InteractableTrigger> card = ShowCardInDetail("longPress: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Press(centre);
    StepTime(0.8s);
    // All of this happens with the finger still down. Progress returns to 0 and the pressed look
    // ends before the long press is reported.
    EXPECT_EQ(heard, QStringList({"0", "pressed", "rising", "1", "0", "released", "long"}));
    heard.clear();
    hands.Release();
    StepTime(0.5s);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(' ').toStdString();

    // Let go early, and the timer stops with one 0.
    hands.Press(centre);
    StepTime(0.3s);
    hands.Release();
    StepTime(1s);
    // At 0.3 s the hold is too short, so progress goes from rising to 0 without a 1 and the
    // release counts as a click.
    EXPECT_EQ(heard, QStringList({"0", "pressed", "rising", "0", "released", "click"}));
}

TEST_F(InteractableTriggerTest, WithDoubleClicksTheReleaseAndTheClickWaitAndADragLeavesNothingPending) {
    const Ref<InteractableTrigger> card = ShowCardInDetail("doubleClick: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Tap(centre);
    StepFrames(1);
    // The finger has lifted, but the release is held back along with the click, since a second tap
    // may still come. Both follow within the next 0.2 s.
    EXPECT_EQ(heard, QStringList({"pressed"}));
    StepTime(0.2s);
    EXPECT_EQ(heard, QStringList({"pressed", "released", "click"}));

    heard.clear();
    hands.Press(centre);
    // The movement is vertical, so the list around the card can take the drag. The release is then
    // reported at once, without the wait that follows a tap.
    hands.MoveTo(centre + Vector2(0, 400), 8);
    EXPECT_EQ(heard, QStringList({"pressed", "released"}));
    hands.Release();
    // Long enough for a waiting click to come out, which shows that the drag left none behind.
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"pressed", "released"}));
}

TEST_F(InteractableTriggerTest, AControlThatCannotBeUsedIgnoresTheFingerButItsExitStillEndsTheGesture) {
    const Ref<InteractableTrigger> card = ShowCardInDetail("longPress: true");
    const Vector2 centre = Testing::Hands::CentreOf(card);
    hands.Press(centre);
    StepTime(0.2s);
    card->SetInteractable(false);
    // The card is 400 wide, so 600 from its centre is outside. That exit still stops the timer
    // with a 0, though the disabled card reports neither "released" nor a long press.
    hands.MoveTo(centre + Vector2(600, 0));
    StepTime(1s);
    hands.Release();
    StepTime(0.5s);
    EXPECT_EQ(heard, QStringList({"0", "pressed", "rising", "0"}));

    heard.clear();
    hands.Tap(centre);
    StepTime(1s);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(' ').toStdString();
}

TEST_F(InteractableTriggerTest, ALinkPassesEventsToTheNearestHandlerAtOrAboveItsTarget) {
    Show(R"(Button { objectName: "button"; width: 400; height: 200
            Item { id: inner; width: 10; height: 10 } }
        Rectangle { objectName: "face"; y: 400; width: 400; height: 200; PointerEventLink { link: inner } })");
    int clicks = 0;
    Named<Button>("button")->Clicked.Add(Lifetime::Forever(), [&] { ++clicks; });
    // The face lies below the button and does not overlap it, so the click can come through the
    // link alone. The link names an item without a handler of its own, and the event climbs from
    // there to the button.
    hands.Tap(Named("face"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Vexlin
