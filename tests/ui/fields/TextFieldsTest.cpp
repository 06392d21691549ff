/*
 * Checks that the text fields put a value into the right text items, and what they leave alone
 * when a value is missing, unknown or of the wrong type. Each test builds a small scene from QML,
 * gives the field a value and reads the texts back. Most answers are read with Result() straight
 * after SetValue, without stepping a frame, so these fields have to finish within the call.
 */
#include "ui/fields/TextFields.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/fields/FieldProbes.h"
#include "ui/art/TextTyper.h"
#include "ui/fields/TextTemplateField.h"

namespace Vexlin::Testing {
namespace {

class TextFieldsTest : public EngineTest {
protected:
    // Builds the scene around one field, which can refer to the texts by the ids a, b and c. All
    // three start as "old", so a text the field never touched can be told from one it emptied.
    // Calling it again replaces `root`, and TextOf then reads the new scene.
    template <class T>
    Ref<T> Make(const QString& fieldQml) {
        root = Instantiate(R"(
            SceneObject {
                objectName: "Badge"
                Text { id: a; objectName: "A"; text: "old" }
                Text { id: b; objectName: "B"; text: "old" }
                Text { id: c; objectName: "C"; text: "old" }
                )" + fieldQml +
                           "}");
        return root->GetComponent<T>();
    }

    QString TextOf(const QString& name) const { return root->Find(name)->GetComponent<TextItem>()->Text(); }
    QStringList Texts() const { return {TextOf("A"), TextOf("B"), TextOf("C")}; }

    Ref<SceneObject> root;
};

TEST_F(TextFieldsTest, APlainTextShowsTheValueOrNothing) {
    const auto field =
        Make<TextPropertyField>("TextPropertyField { textField: a; additionalTextFields: [c] }");
    EXPECT_EQ(field->SetValue(12).Result(), TaskOutcome::Success());
    // B is not named by the field and keeps its first text, while the main and the additional
    // field both change.
    EXPECT_EQ(Texts(), (QStringList{"12", "old", "12"}));
    EXPECT_EQ(field->SetValue(Value()).Result(), TaskOutcome::Success());
    EXPECT_EQ(Texts(), (QStringList{"", "old", ""}));

    const auto bare = Make<TextPropertyField>("TextPropertyField {}");
    EXPECT_EQ(bare->SetValue("x").Result(), TaskOutcome::Failure("No Text Fields in TextPropertyField"));
}

TEST_F(TextFieldsTest, AStringMapShowsTheMappedTextTheDefaultOrWarns) {
    const auto field = Make<TextStringMapPropertyField>(R"(
        TextStringMapPropertyField {
            text: a
            keyPairs: [KeyStringPair { key: "rare"; value: "Rare" }, KeyStringPair { key: "rare"; value: "Scarce" }]
        })");
    // Two pairs share the key "rare". The duplicate is reported, and the first pair wins, so the
    // text is "Rare" and not "Scarce".
    ExpectProblem("Multiple keys found: rare");
    EXPECT_EQ(field->SetValue("rare").Result(), TaskOutcome::Success());
    EXPECT_EQ(TextOf("A"), "Rare");

    EXPECT_EQ(field->SetValue("").Result(), TaskOutcome::Success());
    EXPECT_EQ(TextOf("A"), "Rare");

    // With no default to fall back on, a missing key is a success that carries the warning as its
    // error text. The item keeps what it showed.
    const QString unknown = "'Badge' TextStringMapPropertyField could not find key [] and no default found!";
    ExpectProblem(unknown);
    EXPECT_EQ(field->SetValue(Value()).Result(), (TaskOutcome{true, unknown}));

    // Once the field has a meta, the warning names that property instead of the object and the
    // field type.
    field->SetMeta("rarity");
    ExpectProblem(
        "could not setup rarity property because failed to find key [mythic] and no default found!");
    EXPECT_TRUE(field->SetValue("mythic").Result().success);
    EXPECT_EQ(TextOf("A"), "Rare");
}

TEST_F(TextFieldsTest, ASplitterSpreadsPartsAndKeepsEmptyOnes) {
    const auto field = Make<TextSplitterPropertyField>(
        R"(TextSplitterPropertyField { delimeter: "|"; textFields: [a, b, c] })");
    EXPECT_TRUE(field->SetValue("Home||Away").Result().success);
    // Two delimiters in a row enclose an empty part. It takes up a text field of its own, so
    // "Away" lands in C and not in B.
    EXPECT_EQ(Texts(), (QStringList{"Home", "", "Away"}));
    EXPECT_TRUE(field->SetValue("One").Result().success);
    // One part fills only A. The fields beyond the last part are not cleared, so B and C still
    // show the parts of the previous value.
    EXPECT_EQ(Texts(), (QStringList{"One", "", "Away"}));
    EXPECT_FALSE(field->SetValue(Value()).Result().success);
}

TEST_F(TextFieldsTest, ASplitLineFieldUsesTwoLinesForALongTextAndReadiesTheTyper) {
    const auto field = Make<SplitLineTextPropertyField>(R"(
        SplitLineTextPropertyField {
            singleLineTextField: a; line1TextField: b; line2TextField: c
            singleLineMaxCharacters: 12
            textTyper: typer
        }
        TextTyper { id: typer; textFieldGroups: [TextFieldGroup { textFields: [a] }, TextFieldGroup { textFields: [b, c] }] })");
    // The text has 26 characters and the limit is 12, so the single line is hidden and the two
    // lines are used. The typer has to follow to group 1, which holds B and C. "Short" has 5
    // characters and brings back group 0.
    EXPECT_TRUE(field->SetValue("Legendary pull of the week").Result().success);
    EXPECT_FALSE(root->Find("A")->IsActive());
    EXPECT_TRUE(root->Find("B")->IsActive());
    EXPECT_EQ(root->GetComponent<TextTyper>()->GroupIndex(), 1);
    EXPECT_TRUE(field->SetValue("Short").Result().success);
    EXPECT_EQ(root->GetComponent<TextTyper>()->GroupIndex(), 0);
}

TEST_F(TextFieldsTest, AMultiLineFieldJoinsTextPropertiesOfTheModel) {
    const auto field = Make<MultiTextLineModelPropertyField>(R"(
        MultiTextLineModelPropertyField {
            keyTypes: ["Name", "Rarity"]
            textFields: [a, b]
            prefix: "["; separator: " / "; suffix: "]"
        })");
    const auto card = std::make_shared<ProbeCardModel>();
    card->values.Set("Name", "Aria");
    card->values.Set("Rarity", "Epic");
    // The values are joined in the order of keyTypes and wrapped once: "[" + "Aria" + " / " +
    // "Epic" + "]". Each listed text field gets the whole line, and C is not listed.
    EXPECT_TRUE(field->SetValue(card).Result().success);
    EXPECT_EQ(Texts(), (QStringList{"[Aria / Epic]", "[Aria / Epic]", "old"}));

    // A number is not turned into text here. The field fails before it writes anything, so A keeps
    // the line from the earlier call.
    card->values.Set("Rarity", 3);
    EXPECT_EQ(field->SetValue(card).Result(), TaskOutcome::Failure("Key is not a string: Rarity"));
    EXPECT_EQ(TextOf("A"), "[Aria / Epic]");
    EXPECT_EQ(field->SetValue("Aria").Result(),
              TaskOutcome::Failure("Trying to load a prefab without a model"));
}

TEST_F(TextFieldsTest, ATextTemplateMakesPiecesAsNeededAndHidesTheRest) {
    const Ref<SceneObject> row = Instantiate(R"(
        SceneObject {
            TextTemplatePropertyField { textTemplate: piece; pieceParent: row }
            Component {
                id: piece
                Item {
                    width: 200; height: 50
                    TextTemplate {
                        textField: label
                        rectTransformAdjustors: [
                            RectTransformAdjustor {
                                rectTransform: label; leftBaseOffset: 2; rightBaseOffset: 3
                                leftAdjustments: [
                                    RectTransformAdjustment { character: "\""; offset: 10; checkNextCharacter: true },
                                    RectTransformAdjustment { character: "w"; offset: 5; comparisonType: RectTransformAdjustment.OrdinalIgnoreCase }
                                ]
                            }
                        ]
                    }
                    Text { id: label; anchors.fill: parent }
                }
            }
            Row { id: row }
        })");
    const Ref<TextTemplatePropertyField> field = row->GetComponent<TextTemplatePropertyField>();
    // The text is cut at single spaces, so the two spaces enclose an empty piece: "\"Wild", "" and
    // "card".
    EXPECT_TRUE(field->SetValue("\"Wild  card").Result().success);
    // This refers to the field's own list, so it also shows the state after the second SetValue.
    const QList<Ref<TextTemplate>>& pieces = field->TextFields();
    ASSERT_EQ(pieces.size(), 3);
    const auto textOf = [&](int index) {
        return pieces.at(index)->GetComponentInChildren<TextItem>()->Text();
    };
    EXPECT_EQ(textOf(0), "\"Wild");
    EXPECT_EQ(textOf(1), "");
    const Ref<RectTransform> first = RectTransform::Of(pieces.at(0)->GetComponentInChildren<TextItem>());
    // The left offset is the base 2, plus 10 for the quote, plus 5 for the next character. The
    // quote's rule asks for that next character to be checked, and "W" matches "w" because case is
    // ignored. The right side has only its base 3, which counts negative in OffsetMax.
    EXPECT_EQ(first->OffsetMin().x, 17);
    EXPECT_EQ(first->OffsetMax().x, -3);

    EXPECT_TRUE(field->SetValue("\"x").Result().success);
    // One piece is needed now, but the three made before are kept. The first is used again and the
    // others are hidden.
    EXPECT_EQ(field->TextFields().size(), 3);
    EXPECT_TRUE(pieces.at(0)->IsActive());
    EXPECT_FALSE(pieces.at(1)->IsActive());
    // The offset is worked out anew from the base and does not add to the earlier 17: 2 + 10, as
    // "x" has no adjustment.
    EXPECT_EQ(first->OffsetMin().x, 12);
}

} // namespace
} // namespace Vexlin::Testing
