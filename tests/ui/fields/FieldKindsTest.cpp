/*
 * Sets values on single field kinds directly, mostly without an evaluator group, and checks the
 * effect on real scene objects: visibility, colours, materials, animator states and sequence
 * steps. Make builds a scene around a QML snippet and returns its field, and the tests find the
 * affected objects through root. Many effects are there as soon as SetValue returns, but animator
 * triggers and colour transitions need frames or time to be stepped. An outcome tells whether a
 * value was accepted, and several fields report a problem and still succeed, so the tests check
 * outcome and scene separately.
 */
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/space/Light.h"
#include "engine/space/MeshRenderer.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/fields/FieldProbes.h"
#include "ui/art/AnimatorTriggers.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/fields/ColorSetterFields.h"
#include "ui/fields/MapFields.h"
#include "ui/fields/MotionFields.h"
#include "ui/fields/SequenceFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/sequences/SequenceActionColorSetterTransition.h"
#include "ui/sequences/SequenceActionMeterProgress.h"
#include "ui/sequences/SequenceActionToggle.h"

namespace Vexlin::Testing {
namespace {

class FieldKindsTest : public EngineTest {
protected:
    /// The field of `fieldQml`, among three items "A", "B" and "C".
    template <class T>
    Ref<T> Make(const QString& fieldQml) {
        // Each call replaces root, so in a test that calls Make twice, Shown and Find answer for
        // the second scene and its objects have to be looked up again. The snippet is pasted in
        // after the rectangles: it can use the ids a, b and c, may bring further siblings, and
        // must not declare those ids again.
        root = Instantiate(R"(
            SceneObject {
                objectName: "Badge"
                Rectangle { id: a; objectName: "A" }
                Rectangle { id: b; objectName: "B" }
                Rectangle { id: c; objectName: "C" }
                )" + fieldQml +
                           "}");
        // The field is looked up on the root object. A field placed deeper is fetched from its own
        // item, as the trigger test does from "Stage".
        return root->GetComponent<T>();
    }

    /// Which of "A", "B" and "C" are shown.
    QString Shown() const {
        // The order is fixed whatever order the items were shown in: with A and C active the text
        // is "AC", with none it is empty.
        QString shown;
        for (const QString& name : {"A", "B", "C"}) {
            shown += root->Find(name)->IsActive() ? name : "";
        }
        return shown;
    }

    // Gives a test a start in which an item that was left alone can be told from one that was
    // shown.
    void HideAll() const {
        for (const QString& name : {"A", "B", "C"}) {
            root->Find(name)->SetActive(false);
        }
    }

    Ref<SceneObject> root;
};

TEST_F(FieldKindsTest, NumericConditionsCompareWithATolerance) {
    using Comparison = PropertyFieldNumericObject::ComparisonType;
    struct Case {
        Comparison comparison;
        float number;
        bool holds;
    };
    PropertyFieldNumericObject condition;
    // The condition keeps its initial value, against which the cases measure as 0. A difference of
    // 0.01 still counts as equal in both directions and 0.02 does not. The passed number stands on
    // the left, so LessThan holds for -1.
    for (const Case& test : QList<Case>{{Comparison::IsEqual, 0.01F, true},
                                        {Comparison::IsEqual, -0.01F, true},
                                        {Comparison::IsEqual, 0.02F, false},
                                        {Comparison::NotEqual, 0.02F, true},
                                        {Comparison::NotEqual, 0.01F, false},
                                        {Comparison::GreaterThan, 0, false},
                                        {Comparison::GreaterThanOrEqual, 0, true},
                                        {Comparison::LessThan, -1, true},
                                        {Comparison::LessThanOrEqual, 0.5F, false}}) {
        condition.comparison = test.comparison;
        EXPECT_EQ(condition.Evaluate(test.number), test.holds) << EnumName(test.comparison).toStdString();
    }
    // The cast makes a value outside the named comparisons. It is reported and counts as not
    // holding, even for 0, which would pass an equality test.
    condition.comparison = Comparison(9);
    ExpectProblem("Comparison is not supoorted!");
    EXPECT_FALSE(condition.Evaluate(0));
}

TEST_F(FieldKindsTest, ANumericToggleReadsNumbersAndInvariantNumberTexts) {
    const auto field = Make<NumericObjectTogglePropertyField>(R"(
        NumericObjectTogglePropertyField {
            evaluation: PropertyFieldNumericObject { comparison: PropertyFieldNumericObject.GreaterThan; value: 1.25 }
            toggleObjects: [a, b]
        })");
    // 5 is above 1.25, so a and b are shown. C is not among the toggled objects and stays visible
    // throughout, which is why the next result is "C" and not an empty text.
    EXPECT_TRUE(field->SetValue(5).Result().success);
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_TRUE(field->SetValue("1.2").Result().success);
    EXPECT_EQ(Shown(), "C");
    // Number texts come from the server, not from the user: the device's language does not change them.
    const QLocale deviceLocale;
    // German writes the decimal sign as a comma, so a reading that followed the default locale
    // would not take "1.5" as one and a half. A and B are hidden at this point, so their return
    // shows that the text was read.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_TRUE(field->SetValue("1.5").Result().success);
    // The default locale is shared by the whole process. It is put back before anything else is
    // checked, so that later tests do not run in German.
    QLocale::setDefault(deviceLocale);
    EXPECT_EQ(Shown(), "ABC");
    ExpectProblem("Value is not a number!");
    // A text that is no number fails and leaves the objects as they were. The empty value below is
    // refused too, unlike in a flag toggle, where it counts as false.
    EXPECT_EQ(field->SetValue("many").Result(), TaskOutcome::Failure("Invalid data type"));
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_FALSE(field->SetValue(Value()).Result().success);
}

TEST_F(FieldKindsTest, FlagAndTextTogglesShowTheirObjects) {
    const auto flag =
        Make<ObjectTogglePropertyField>("ObjectTogglePropertyField { showIfTrue: [a]; showIfFalse: [b, c] }");
    EXPECT_TRUE(flag->SetValue(true).Result().success);
    EXPECT_EQ(Shown(), "A");
    // An empty value counts as false and switches to the showIfFalse objects.
    EXPECT_TRUE(flag->SetValue(Value()).Result().success);
    EXPECT_EQ(Shown(), "BC");
    // A text is not converted to a flag: the call fails and the last visible state stays.
    EXPECT_FALSE(flag->SetValue("yes").Result().success);
    EXPECT_EQ(Shown(), "BC");

    // With isEqual off the condition holds for a text that is none of the listed values: "epic"
    // shows A, "common" hides it.
    const auto text = Make<StringObjectTogglePropertyField>(R"(
        StringObjectTogglePropertyField {
            evaluation: PropertyFieldStringObject { isEqual: false; values: ["common", "uncommon"] }
            toggleObjects: [a]
        })");
    EXPECT_TRUE(text->SetValue("epic").Result().success);
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_TRUE(text->SetValue("common").Result().success);
    EXPECT_EQ(Shown(), "BC");
}

TEST_F(FieldKindsTest, AToggleMapShowsTheMatchingPairAndHidesTheOthers) {
    const auto field = Make<ObjectToggleMapPropertyField>(R"(
        ObjectToggleMapPropertyField {
            keyPairs: [
                KeyGameObjectArrayPair { key: "gold"; gameObjects: [a] },
                KeyGameObjectArrayPair { key: "silver"; gameObjects: [b] },
                KeyGameObjectArrayPair { key: "gold"; gameObjects: [c] }
            ]
        })");
    // Without this A would be visible anyway, and the test could not tell that the earlier "gold"
    // pair is left untouched.
    HideAll();
    ExpectProblem("Multiple keys found");
    EXPECT_TRUE(field->SetValue("gold").Result().success);
    // The later pair of the key wins; the earlier one is left as it was.
    EXPECT_EQ(Shown(), "C");
    // An empty key is reported and changes nothing, yet the call still succeeds.
    ExpectProblem("Invalid key");
    EXPECT_TRUE(field->SetValue("").Result().success);
    EXPECT_EQ(Shown(), "C");
    // An unknown key that is not empty matches no pair, so the mapped objects are hidden, C among
    // them.
    EXPECT_TRUE(field->SetValue("bronze").Result().success);
    EXPECT_EQ(Shown(), "");
}

TEST_F(FieldKindsTest, AResetMapHidesTheResetObjectsFirst) {
    const auto field = Make<ResetObjectToggleMapPropertyField>(R"(
        ResetObjectToggleMapPropertyField {
            resetObjects: [a, b, c]
            defaultValue: [c]
            keyPairs: [KeyGameObjectArrayPair { key: "gold"; gameObjects: [a, b] }]
        })");
    // All three are hidden first and the pair's objects shown afterwards. In the other order the
    // reset would hide A and B again.
    EXPECT_TRUE(field->SetValue("gold").Result().success);
    EXPECT_EQ(Shown(), "AB");
    // With no matching pair the default objects are shown after the same reset, so A and B from
    // the step before do not linger.
    EXPECT_TRUE(field->SetValue("other").Result().success);
    EXPECT_EQ(Shown(), "C");
}

TEST_F(FieldKindsTest, ColourFieldsPaintTheirGraphicsOrWarn) {
    const auto map = Make<GraphicColorMapPropertyField>(R"(
        GraphicColorMapPropertyField {
            graphics: [paint]
            keyPairs: [KeyColorPair { key: "rare"; color: "#3366ff" }]
        }
        RawImage { id: paint; objectName: "Paint"; color: "black" })");
    const Ref<Graphic> paint = root->Find("Paint")->GetComponent<Graphic>();
    EXPECT_TRUE(map->SetValue("rare").Result().success);
    EXPECT_EQ(paint->GetColor(), Color(QColor("#3366ff")));
    // No default colour is given here, so an unknown key paints white and does not keep the blue
    // of the step before.
    EXPECT_TRUE(map->SetValue("unknown").Result().success);
    EXPECT_EQ(paint->GetColor(), Color::White());

    const auto parsed = Make<GraphicColorPropertyField>(R"(
        GraphicColorPropertyField { graphics: [paint] }
        RawImage { id: paint; objectName: "Paint"; color: "black" })");
    // The last two digits are the alpha, 80 in hexadecimal being 128. QColor reads eight digits
    // with the alpha first, so this text would mean another colour there.
    EXPECT_TRUE(parsed->SetValue("#00ff0080").Result().success);
    EXPECT_EQ(root->Find("Paint")->GetComponent<Graphic>()->GetColor(), Color::FromBytes(0, 255, 0, 128));
    const QString warning = "'Badge' GraphicColorPropertyField could not parse color [teal-ish]";
    ExpectProblem(warning);
    // A colour that cannot be read is no failure: the outcome succeeds and carries the warning as
    // its text. "Badge" is the object name that Make gives the root.
    EXPECT_EQ(parsed->SetValue("teal-ish").Result(), (TaskOutcome{true, warning}));
}

TEST_F(FieldKindsTest, AColourSetterTintsPartsAndBlendsFromASnapshot) {
    const auto field = Make<ColorSetterPropertyField>(R"(
        ColorSetterPropertyField {
            colorSetters: [ColorPropertyFieldSetter { overrideAlpha: true; alpha: 0.5; graphics: [paint]; lights: [lamp] }]
        }
        RawImage { id: paint; objectName: "Paint"; color: "black" }
        Item { objectName: "Lamp"; Light { id: lamp; color: "black" } })");
    const Ref<Graphic> paint = root->Find("Paint")->GetComponent<Graphic>();
    const Ref<Light> lamp = root->Find("Lamp")->GetComponent<Light>();
    const Ref<ColorPropertyFieldSetter> setter = field->findChild<ColorPropertyFieldSetter*>();
    // Must be taken before the first colour is set, since it records the black that the blends
    // below start from.
    const ColorPropertyFieldSetter::ColorStore before = setter->GenerateColorStore();

    EXPECT_TRUE(field->SetValue("#ff0000").Result().success);
    // The alpha override applies to the graphic. The light takes the same red but keeps an alpha
    // of 1.
    EXPECT_EQ(paint->GetColor(), Color(1, 0, 0, 0.5F));
    EXPECT_EQ(Color(lamp->LightColor()), Color(1, 0, 0, 1));

    struct Case {
        float progress;
        Color expected;
    };
    // Progress is held between 0 and 1: 1.5 gives the full target with its overridden alpha of
    // 0.5, and -1 gives the snapshot. The first case follows a red graphic and still yields black,
    // so the blend starts from the snapshot and not from the current colour.
    for (const Case& test :
         QList<Case>{{0, Color::Black()}, {1.5F, Color(0, 0, 1, 0.5F)}, {-1, Color::Black()}}) {
        setter->ApplyColor(Color(0, 0, 1), before, test.progress);
        EXPECT_EQ(paint->GetColor(), test.expected) << test.progress;
    }
}

TEST_F(FieldKindsTest, ATriggerWaitsWhileItsObjectIsHidden) {
    const auto field = Make<AnimatorTriggerPropertyField>(R"(
        Item {
            objectName: "Stage"
            visible: false
            AnimatorTriggerPropertyField {
                animator: animator
                keyPairs: [KeyStringPair { key: "foil"; value: "Shine" }, KeyStringPair { key: "raw"; value: "Dull" }]
            }
            Animator {
                id: animator
                AnimationClip { name: "Shining"; trigger: "Shine"; loop: true }
                AnimationClip { name: "Dulled"; trigger: "Dull"; loop: true }
            }
        })");
    const Ref<SceneObject> stage = root->Find("Stage");
    const Ref<AnimatorTriggerPropertyField> trigger = stage->GetComponent<AnimatorTriggerPropertyField>();
    const Ref<Animator> animator = stage->GetComponent<Animator>();
    // While the stage is hidden a trigger is accepted but held back, and the later one replaces
    // the earlier. The unknown key then fails with no text and does not disturb the waiting
    // "Dull".
    EXPECT_TRUE(trigger->SetValue("foil").Result().success);
    EXPECT_TRUE(trigger->SetValue("raw").Result().success);
    EXPECT_EQ(trigger->SetValue("other").Result(), TaskOutcome::Failure());
    // A frame passes with the stage still hidden, to show that nothing plays before it is visible.
    StepFrames();
    EXPECT_TRUE(animator->GetCurrentStateInfo().name.isEmpty());
    stage->SetActive(true);
    // Once the stage is active the waiting trigger needs frames to reach the animator and start
    // its clip.
    StepFrames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Dulled");
    // The test works through the objects found under "Stage", so the returned field is marked as
    // unused on purpose.
    static_cast<void>(field);
}

TEST_F(FieldKindsTest, ATriggerGroupTakesTheMappedTriggerList) {
    const auto field = Make<AnimatorTriggerGroupMapPropertyField>(R"(
        AnimatorTriggerGroupMapPropertyField {
            animatorTriggerGroup: group
            defaultValues: ["Idle"]
            keyPairs: [KeyStringArrayPair { key: "win"; value: ["Cheer", "Confetti"] }]
        }
        AnimatorTriggerGroup { id: group })");
    const Ref<AnimatorTriggerGroup> group = root->GetComponent<AnimatorTriggerGroup>();
    EXPECT_TRUE(field->SetValue("win").Result().success);
    // The list is read through Qt's property system by name, so renaming the "triggers" property
    // would break this check at run time and not at compile time.
    EXPECT_EQ(group->property("triggers").toStringList(), (QStringList{"Cheer", "Confetti"}));
    // An empty value matches no key and selects the default list, which replaces the earlier one
    // and is not added to it.
    EXPECT_TRUE(field->SetValue(Value()).Result().success);
    EXPECT_EQ(group->property("triggers").toStringList(), QStringList{"Idle"});
}

TEST_F(FieldKindsTest, AMaterialAdjustorMapRefreshesOnlyTheChosenAdjustors) {
    const auto field = Make<MaterialAdjustorMapPropertyField>(R"(
        MaterialAdjustorMapPropertyField {
            defaultValue: [plain]
            keyPairs: [KeyMaterialAdjustorPair { key: "gold"; value: [shine] }]
        }
        RawImage { id: goldPaint; objectName: "Gold"; UiGradientMaterialAdjustor { id: shine; graphics: [goldPaint]; assignedShader: "UiGradient" } }
        RawImage { id: plainPaint; objectName: "Plain"; UiGradientMaterialAdjustor { id: plain; graphics: [plainPaint]; assignedShader: "UiGradient" } })");
    // Materials are compared by identity. A refreshed adjustor gives its graphic another material,
    // so an unchanged reference means that the adjustor was not run.
    const auto material = [&](const QString& name) {
        return root->Find(name)->GetComponent<Graphic>()->GetMaterial();
    };
    const Ref<Material> goldBefore = material("Gold");
    const Ref<Material> plainBefore = material("Plain");
    EXPECT_TRUE(field->SetValue("gold").Result().success);
    EXPECT_NE(material("Gold"), goldBefore);
    EXPECT_EQ(material("Plain"), plainBefore);
    // "silver" has no pair, so the default adjustor runs. The earlier reference for "Plain" still
    // serves, because the "gold" step left that material alone.
    EXPECT_TRUE(field->SetValue("silver").Result().success);
    EXPECT_NE(material("Plain"), plainBefore);
}

TEST_F(FieldKindsTest, AnEnhanceableTakesTheMappedLevel) {
    const auto field = Make<EnhanceableValueMapPropertyField>(R"(
        EnhanceableValueMapPropertyField {
            enhanceable: level
            defaultValue: 0.25
            keyPairs: [KeyFloatPair { key: "open"; value: 1 }]
        }
        Item { objectName: "Panel"; Enhanceable { id: level } })");
    const Ref<Enhanceable> level = root->Find("Panel")->GetComponent<Enhanceable>();
    EXPECT_TRUE(field->SetValue("open").Result().success);
    EXPECT_EQ(level->Level(), 1);
    // The empty value falls back to the default level. 0.25 is exact in a float, so a plain
    // equality check is enough.
    EXPECT_TRUE(field->SetValue(Value()).Result().success);
    EXPECT_EQ(level->Level(), 0.25F);
}

TEST_F(FieldKindsTest, ARendererMapChecksTheKeyAndTheSlot) {
    const auto field = Make<RendererMaterialMapPropertyField>(R"(
        RendererMaterialMapPropertyField {
            objectRenderer: mesh
            materialIndex: 1
            defaultKey: "missing"
            keyPairs: [KeyMaterialPair { key: "gold"; material: Material { objectName: "Gold" } }]
        }
        Item { objectName: "Mesh"; MeshRenderer { id: mesh; materials: [Material {}, Material {}] } })");
    const Ref<MeshRenderer> mesh = root->Find("Mesh")->GetComponent<MeshRenderer>();
    // The fallback fails as well: "other" has no pair, and the default key "missing" is not among
    // the pairs either.
    EXPECT_EQ(field->SetValue("other").Result(),
              TaskOutcome::Failure("Invalid material key and no default found"));
    EXPECT_TRUE(field->SetValue("gold").Result().success);
    // materialIndex 1 means the second slot, so the mesh needs both of the materials it is given.
    EXPECT_EQ(mesh->SharedMaterial(1)->objectName(), "Gold");
}

TEST_F(FieldKindsTest, SequenceFieldsPrepareTheirSteps) {
    const auto field = Make<SequenceActionTogglePropertyField>(R"(
        SequenceActionTogglePropertyField { actionToggle: toggle; invert: true }
        SequenceActionToggle { id: toggle })");
    const Ref<SequenceActionToggle> toggle = root->GetComponent<SequenceActionToggle>();
    // invert turns the true into false before it reaches the step.
    EXPECT_TRUE(field->SetValue(true).Result().success);
    EXPECT_FALSE(toggle->GetIsActive());
    // The number 1 is not taken as a flag. The call fails and the step keeps its earlier state.
    EXPECT_FALSE(field->SetValue(1).Result().success);
    EXPECT_FALSE(toggle->GetIsActive());

    const auto count = Make<SequenceActionIncrementCountPropertyField>(R"(
        SequenceActionIncrementCountPropertyField { actionTransition: counter }
        SequenceActionIncrementCountTransition { id: counter; textField: label }
        Text { id: label; objectName: "Label"; text: "-" })");
    // SetValue prepares the count without running it: the label goes from "-" to the starting "0",
    // not to 250.
    EXPECT_TRUE(count->SetValue(250).Result().success);
    EXPECT_EQ(root->Find("Label")->GetComponent<TextItem>()->Text(), "0");
    ExpectProblem("Unsupported numeric type!");
    // A fractional number is reported as unsupported, but the outcome is still a success.
    EXPECT_TRUE(count->SetValue(2.5).Result().success);

    const auto meter = Make<MeterProgressPropertyField>(R"(
        MeterProgressPropertyField { meterProgressAction: step }
        SequenceActionMeterProgress { id: step; meter: meter }
        ComplexMeter { id: meter; count: label }
        Text { id: label; objectName: "Label" })");
    // The label shows the previous value, 4, and not the current 7, because the step that moves
    // the meter has not run yet.
    EXPECT_TRUE(meter->SetValue(Value::Box(ProgressValue{.Total = 10, .Current = 7, .Previous = 4}))
                    .Result()
                    .success);
    EXPECT_EQ(root->Find("Label")->GetComponent<TextItem>()->Text(), "4 / 10");
    EXPECT_EQ(meter->SetValue(7).Result(), TaskOutcome::Failure("Value is not a ProgressValue!"));
}

TEST_F(FieldKindsTest, AModelBoundStepShowsTheNestedModel) {
    const auto field = Make<SequenceActionEvaluatorPropertyField>(R"(
        SequenceActionEvaluatorPropertyField { evaluatorAction: step }
        SequenceActionPropertyFieldEvaluator { id: step; propertyEvaluator: group }
        Item { objectName: "Step"; PropertyFieldEvaluatorGroup { id: group } ProbeField { key: "Name" } })");
    const auto card = std::make_shared<ProbeCardModel>();
    card->values.Set("Name", "Aria Vance");
    // The value passes from the field to its step, from there to the step's group, and on to the
    // "Name" field. The sequence step is not executed, so SetValue alone has to bring the text up.
    EXPECT_EQ(field->SetValue(card).Result(), TaskOutcome::Success());
    EXPECT_EQ(root->Find("Step")->GetComponent<ProbeField>()->shown, Value("Aria Vance"));
}

TEST_F(FieldKindsTest, AColourWithATransitionWaitsForTheSequence) {
    const auto field = Make<ColorSetterMapPropertyField>(R"(
        ColorSetterMapPropertyField {
            transition: blend
            colorSetters: [ColorPropertyFieldSetter { graphics: [paint] }]
            keyPairs: [KeyColorPair { key: "gold"; color: "#ffcc00" }]
        }
        SequenceActionColorSetterTransition { id: blend; duration: 1 }
        RawImage { id: paint; objectName: "Paint"; color: "black" })");
    const Ref<Graphic> paint = root->Find("Paint")->GetComponent<Graphic>();
    // With a transition set the colour is handed to the step and not painted, so the graphic stays
    // black until the step is executed.
    EXPECT_TRUE(field->SetValue("gold").Result().success);
    EXPECT_EQ(paint->GetColor(), Color::Black());
    const Task<bool> run = root->GetComponent<SequenceActionColorSetterTransition>()->Execute();
    // The blend lasts 1 second. Stepping 1.5 seconds goes past its end, so the run must be
    // complete and the graphic must show exactly the mapped colour.
    StepTime(1.5s);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(paint->GetColor(), Color(QColor("#ffcc00")));
}

} // namespace
} // namespace Vexlin::Testing
