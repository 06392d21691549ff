/*
 * Builds a row of numbered buttons from an inline template and checks how the row is marked, how
 * it reports a choice and what repeated set-up does. The controller and the stack that receives
 * the buttons are siblings in the scene, so tests set the row up through the one and read the
 * buttons from the other.
 */
#include "features/campaigns/presentation/tier/RadioButtons.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;

/// A row of objective buttons; the second template's buttons have no background of their own.
struct RadioButtons : ToolkitTest {
    Ref<RadioButtonController> ShowRow(bool withBackground) {
        // When the background is left out, %1 becomes empty text and the property is never
        // assigned. The Face image is still in the template, but the button item has no reference
        // to it.
        const QString background = withBackground ? "buttonBackground: face" : "";
        Show(QString(R"(Item { objectName: "Probe"; width: 600; height: 200
                 RadioButtonController {
                     radioButtonTemplate: Component {
                         DesignButton {
                             id: button
                             objectName: "Choice"
                             width: 120; height: 60
                             ObjectiveRadioButtonItem {
                                 tierButton: button; buttonText: number; %1
                                 activatedColor: "#ff0000"; deactivatedColor: "#0000ff"
                             }
                             Image { id: face; objectName: "Face"; anchors.fill: parent }
                             Label { id: number; anchors.centerIn: parent }
                         }
                     }
                     attachPoint: row
                 }
                 HStack { id: row; objectName: "Row" } })")
                 .arg(background));
        return Named("Probe")->GetComponentInChildren<RadioButtonController>(Inactive::Include);
    }

    QList<Ref<ObjectiveRadioButtonItem>> Buttons() const {
        return Named("Row")->GetComponentsInChildren<ObjectiveRadioButtonItem>(Inactive::Include);
    }
};

TEST_F(RadioButtons, ARowIsNumberedFromOneMarksItsChoiceAndIsBuiltOnceHoweverOftenItIsSetUp) {
    const Ref<RadioButtonController> row = ShowRow(true);
    ASSERT_TRUE(row);
    row->Init(3, 1);
    row->Init(3, 1);
    // Index 7 lies outside the valid 0 to 2. Three set-ups must still leave three buttons rather
    // than nine, and the mark set by the earlier calls stays on index 1.
    row->Init(3, 7);
    StepFrames(1);
    const QList<Ref<ObjectiveRadioButtonItem>> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3);
    // The colour is read afresh at each call, so the same helper can compare a button before and
    // after a choice.
    const auto face = [&](int at) {
        return buttons[at]->Object()->Find("Face")->GetComponent<Image>()->GetColor().ToQColor();
    };
    for (int at = 0; at < 3; ++at) {
        EXPECT_EQ(buttons[at]->Object()->GetComponentInChildren<TextItem>()->PlainText(),
                  QString::number(at + 1));
        EXPECT_EQ(face(at), QColor(at == 1 ? "#ff0000" : "#0000ff")) << "a choice outside the row marks none";
    }

    QList<int> chosen;
    // The handler runs inside OnTierButtonSelected, which is why chosen can be checked right after
    // that call without stepping a frame.
    row->RadioButtonSelected.Add(row.Get(), [&](int index) {
        chosen << index;
        EXPECT_EQ(face(2), QColor("#0000ff")) << "the owner hears of it before the row is marked again";
    });
    buttons[2]->OnTierButtonSelected();
    // The event carries the index counted from zero, so the button labelled 3 reports 2.
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_EQ(face(2), QColor("#ff0000"));
    EXPECT_EQ(face(1), QColor("#0000ff"));
}

TEST_F(RadioButtons, AButtonWithoutItsBackgroundStillChooses) {
    const Ref<RadioButtonController> row = ShowRow(false);
    ASSERT_TRUE(row);
    row->Init(2, 0);
    StepFrames(1);
    const QList<Ref<ObjectiveRadioButtonItem>> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2);
    QList<int> chosen;
    row->RadioButtonSelected.Add(row.Get(), [&](int index) { chosen << index; });
    // There is no background to recolour here, and that must not keep the event from being raised.
    buttons[1]->OnTierButtonSelected();
    EXPECT_EQ(chosen, QList<int>{1});
}

} // namespace
} // namespace Vexlin::Testing
