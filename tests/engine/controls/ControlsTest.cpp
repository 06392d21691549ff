/*
 * Drives buttons, toggles, sliders and input fields as a user would, by touch and by key. Each
 * test shows a scene, finds its controls by name and acts on them through the simulated hands.
 * Listen() writes a control's events into one shared log, and Heard() returns that log and empties
 * it, so each check covers only what was raised since the one before.
 */
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
#include "engine/input/Input.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

class ControlsTest : public ToolkitTest {
protected:
    /// Notes each raising of the event as the label and the value.
    template <class T>
    void Listen(Event<T>& event, const QString& label) {
        // The scene's root owns the listener, so a scene must be shown before Listen() is called.
        event.Add(root.Get(),
                  [this, label](const T& value) { log << label + ' ' + QVariant(value).toString(); });
    }

    QString Heard() { return std::exchange(log, {}).join(", "); }

    QStringList log;
};

TEST_F(ControlsTest, AButtonShowsItsStateAndObeysItsCanvasGroup) {
    Show(R"(Item { objectName: "panel"; CanvasGroup {}
        Button { id: button; objectName: "button"; width: 300; height: 150; targetGraphic: face
            colors.pressedColor: "red"; property int taps; onClicked: ++taps
            Image { id: face; objectName: "face"; anchors.fill: parent; visible: button.usable } } })");
    const Ref<Button> button = Named<Button>("button");
    hands.Press(At(100, 100));
    // Gives the tint time to reach its new colour before it is compared.
    StepTime(200ms);
    EXPECT_EQ(Named<Graphic>("face")->Tint(), Color(1, 0, 0));
    hands.Release();
    StepTime(200ms);
    EXPECT_EQ(Named<Graphic>("face")->Tint(), Color::White());

    hands.Press(At(100, 100), Qt::RightButton);
    hands.Release();
    Named<CanvasGroup>("panel")->SetInteractable(false);
    // The face is visible only while the button is usable, so this shows that the group's change
    // has reached the button's bindings.
    EXPECT_FALSE(Named("face")->IsActive());
    hands.Tap(button);
    // Only the first press counts: the right button does not click, and neither does a tap while
    // the group is not interactable.
    EXPECT_EQ(button->property("taps"), 1);

    Named<CanvasGroup>("panel")->SetInteractable(true);
    // The handler destroys the whole scene, the button included, in the middle of the button's own
    // click. The reference must read as empty afterwards.
    button->Clicked.Add(root.Get(), [this] { Destroy(root); });
    hands.Tap(button);
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"(ToggleGroup { id: choice } Row {
        Toggle { objectName: "a"; width: 200; height: 200; group: choice; isOn: true }
        Toggle { objectName: "b"; width: 200; height: 200; group: choice } })");
    Listen(Named<Toggle>("a")->ValueChanged, "a");
    Listen(Named<Toggle>("b")->ValueChanged, "b");
    hands.Tap(Named("b"));
    hands.Tap(Named("b"));
    // The toggle that gives way reports before the one that takes over. The second tap cannot turn
    // off the only toggle that is on, yet it still raises the event with true.
    EXPECT_EQ(Heard(), "a false, b true, b true");

    // Turns "b" off through the group without an event from either, which is why the next check
    // hears only the tap that follows.
    Named<Toggle>("a")->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Named<Toggle>("b")->IsOn());
    root->GetComponent<ToggleGroup>()->SetAllowSwitchOff(true);
    hands.Tap(Named("a"));
    EXPECT_EQ(Heard(), "a false");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
    Show(R"(Slider { objectName: "slider"; value: 15; minValue: 10; maxValue: 20; wholeNumbers: true
                     width: 600; height: 100; handleSize: 100 })");
    // 15 lies half way between 10 and 20.
    EXPECT_EQ(Named<Slider>("slider")->NormalizedValue(), 0.5);
    Listen(Named<Slider>("slider")->ValueChanged, "now");
    // The handle of 100 leaves 500 of the width to travel, from 50 to 550. A press at 160 is 0.22
    // of that, or 12.2, which rounds to 12. At 165 it is 12.3, still 12, so nothing is reported.
    // The last move lies far outside the slider and is held to the maximum of 20.
    hands.Press(At(160, 50));
    hands.MoveTo(At(165, 50));
    hands.MoveTo(At(900, 700));
    hands.Release();
    EXPECT_EQ(Heard(), "now 12, now 20");
}

TEST_F(ControlsTest, AFieldTakesOnlyWhatItsContentTypeAndLimitAllow) {
    // In the first case the markup counts as plain characters, and the emoji, two UTF-16 units, no
    // longer fits after the four before it and is dropped whole. An integer keeps a minus sign
    // only at the front, and an address keeps only its first @.
    const std::vector<std::array<QString, 3>> cases{
        {"characterLimit: 5", "<b>é🙂", "<b>é"},
        {"contentType: InputField.Alphanumeric", "Jo_e 42", "Joe42"},
        {"contentType: InputField.Integer", "-1a2-.5", "-125"},
        {"contentType: InputField.EmailAddress", "a b+c@@d.test", "ab+c@d.test"},
    };
    for (const auto& [settings, typed, kept] : cases) {
        Show("InputField { objectName: 'field'; width: 800; height: 130; " + settings + " }");
        hands.Tap(Named("field"));
        hands.Type(typed);
        EXPECT_EQ(Named<InputField>("field")->GetText(), kept);
    }
}

TEST_F(ControlsTest, AFieldReportsItsEditingAndTakesTheBackKeyOnlyWhileEditing) {
    Show(R"(InputField { objectName: "field"; width: 800; height: 130; contentType: InputField.Password
                         placeholder: hint; Item { id: hint; objectName: "hint" } })");
    const Ref<InputField> field = Named<InputField>("field");
    Listen(field->ValueChanged, "changed");
    Listen(field->Submitted, "submitted");
    Listen(field->EditEnded, "ended");
    Listen(field->Deselected, "deselected");

    field->Activate();
    hands.Type("ab");
    hands.PressKey(Qt::Key_Backspace);
    EXPECT_NE(field->DisplayText(), "a");
    EXPECT_FALSE(Named("hint")->IsActive());
    hands.PressKey(Qt::Key_Return);
    // Return has ended the editing, so this text goes nowhere.
    hands.Type("lost");
    EXPECT_EQ(Heard(), "changed a, changed ab, changed a, submitted a, ended a");

    hands.Tap(field);
    hands.PressKey(Qt::Key_Escape);
    // The first Escape is used up by the field to end its editing. The second finds no field being
    // edited and counts as the back key.
    EXPECT_FALSE(Input::BackPressed());
    hands.PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Input::BackPressed());
    hands.Tap(At(500, 900));
    // Escape ends the editing without submitting and leaves the field selected; only the tap
    // elsewhere deselects it.
    EXPECT_EQ(Heard(), "ended a, deselected a");

    field->SetMasked(false);
    EXPECT_EQ(field->DisplayText(), "a");
}

TEST_F(ControlsTest, TabGoesOnToTheNextUsableFieldInReadingOrderAndShiftTabBack) {
    // Declared out of reading order; the hidden and the disabled field are passed over.
    Show(R"(Item { width: 1125; height: 2000
        InputField { objectName: "third"; y: 600; width: 800; height: 130 }
        InputField { objectName: "second"; x: 500; y: 100; width: 400; height: 130 }
        InputField { objectName: "first"; y: 100; width: 400; height: 130 }
        InputField { objectName: "hidden"; y: 400; width: 800; height: 130; visible: false }
        InputField { objectName: "disabled"; y: 500; width: 800; height: 130; interactable: false } })");
    // Names every field that is being edited, the hidden and disabled ones too, so a match with
    // one name also proves that no other field is.
    const auto editing = [this] {
        QStringList names;
        for (const QString name : {"first", "second", "third", "hidden", "disabled"}) {
            if (Named<InputField>(name)->IsEditing()) {
                names << name;
            }
        }
        return names.join(", ");
    };
    hands.Tap(Named("first"));
    hands.Type("a");
    // The first two fields share a row and go by x, and the third lies below. Tab from the last
    // goes round to the first, and Backtab, which Qt reports for Shift+Tab, goes round the other
    // way.
    const QList<std::pair<Qt::Key, QString>> presses{
        {Qt::Key_Tab, "second"}, {Qt::Key_Tab, "third"}, {Qt::Key_Tab, "first"}, {Qt::Key_Backtab, "third"}};
    for (const auto& [key, next] : presses) {
        hands.PressKey(key);
        EXPECT_EQ(editing(), next);
    }
    // Typing must reach the field that the keys moved to, and the Tab presses must leave no text
    // in those they passed.
    hands.Type("b");
    EXPECT_EQ(Named<InputField>("first")->GetText(), "a");
    EXPECT_EQ(Named<InputField>("third")->GetText(), "b");
}

} // namespace
} // namespace Vexlin::Testing
