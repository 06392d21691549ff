/*
 * Applies shader setters, built from short markup snippets, to a test material and property block
 * and reads back what they wrote. Most tests follow one path: make a setter, choose the update
 * types and targets in the setter data, apply it with a card's model, then compare the outcome and
 * the written values. Table-driven tests reuse the fixture's material from case to case, so a
 * value left by one case is still there when the next one starts. Failures are checked by their
 * exact error text, because a setter reports them in its outcome.
 */
#include "cards/effects/setters/ShaderCompositeSetters.h"
#include "cards/effects/setters/ShaderGyroSetter.h"
#include "cards/effects/setters/ShaderKeywordSetters.h"
#include "cards/effects/setters/ShaderValueSetters.h"
#include "cards/effects/setters/ShaderVectorSetter.h"
#include "engine/rendering/Shader.h"
#include "engine/time/Clock.h"
#include "tests/cards/effects/EffectFixture.h"

#include <cmath>

namespace Vexlin::Testing {
namespace {

using ValueSetterTest = EffectFixture;

TEST_F(ValueSetterTest, FloatSettersReadTheirSourceAndWriteMaterialsAndBlock) {
    struct Case {
        QString setter;
        QString card;
        float expected;
    };
    // The sources in turn: the setter's own value, the definition's intensity, 1 when no
    // definition is found, and the card's option, where the text "4" is read as the number 4. Each
    // expected value differs from the one before it, so a setter that wrote nothing would leave
    // the old number in the material and fail.
    const QList<Case> cases{
        {"floatOption: ShaderFloatSetter.None; value: 3", R"({"id": "foil"})", 3},
        {"floatOption: ShaderFloatSetter.DataIntensity", R"({"id": "foil"})", 0.5F},
        {"floatOption: ShaderFloatSetter.DataIntensity", R"({"id": "unknown"})", 1},
        {"floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: \"speed\"; value: 9",
         R"({"id": "foil", "options": {"speed": "4"}})", 4},
        // The card's value hides the definition's even when it is no number.
        {"floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: \"speed\"; value: 9",
         R"({"id": "foil", "options": {"speed": "fast"}})", 9},
    };
    // Both problems are announced ahead of the loop: the first belongs to the case with the
    // unknown id, the second to the option "fast", which cannot be read as a number.
    ExpectProblem("Failed to find vfx definition");
    ExpectProblem("fast");
    for (const Case& each : cases) {
        const auto setter =
            Make<ShaderFloatSetter>("ShaderFloatSetter { shaderProperty: \"_Glow\"; " + each.setter + " }");
        // The data is kept in a variable because the block it carries is read again after the
        // setter has run.
        const ShaderSetterDataPtr data = Both();
        EXPECT_EQ(Apply(setter, data, Card(each.card)), TaskOutcome::Success()) << each.setter.toStdString();
        EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), each.expected) << each.setter.toStdString();
        EXPECT_FLOAT_EQ(data->block->GetFloat("_Glow"), each.expected) << each.setter.toStdString();
    }
}

TEST_F(ValueSetterTest, AWritingSetterWithoutItsTargetsFailsAndWritesNothing) {
    const auto setter = Make<ShaderBoolSetter>("ShaderBoolSetter { shaderProperty: \"_On\"; value: true }");
    // The three failures go from the outside in: no update type asked for, then materials asked
    // for but absent, then a block asked for but absent.
    EXPECT_EQ(Apply(setter, Targets({}), Foil()).error,
              "Failed to apply float: No Material or Block Setter Update Types found");
    EXPECT_EQ(Apply(setter, Targets({SetterUpdateTypes::Material}, false), Foil()).error,
              "Failed to apply float: No Materials found in setterData");
    // Here the material is present and just the block is missing. The check below that "_On" is
    // not in the material shows that the setter looks at all its targets before it writes to one
    // of them.
    const ShaderSetterDataPtr noBlock =
        Targets({SetterUpdateTypes::Material, SetterUpdateTypes::Block}, true, false);
    EXPECT_EQ(Apply(setter, noBlock, Foil()).error,
              "Failed to apply float: No Property Block found in setterData");
    EXPECT_FALSE(material->Contains("_On"));

    EXPECT_TRUE(Apply(setter, Both(), Foil()).success);
    // A bool is stored as a float, 1 for true, which is also why the errors above speak of a
    // float.
    EXPECT_EQ(material->GetFloat("_On"), 1);
}

TEST_F(ValueSetterTest, ColourSettersScaleEveryChannelOfAnAttributeAndFallBackToWhiteOrTheirValue) {
    struct Case {
        QString setter;
        Color expected;
    };
    // The first case expects 2 in both red and alpha, so the scale reaches alpha too and nothing
    // is clamped to 1. In the last case the definition's half-transparent red wins over the
    // setter's own blue.
    const QList<Case> cases{
        {"colorOption: ShaderColorSetter.DataColorAttribute; attributeKey: \"glow\"", {2, 0, 0, 2}},
        {"colorOption: ShaderColorSetter.DataColorAttribute; attributeKey: \"missing\"", Color::White()},
        {"colorOption: ShaderColorSetter.DataColor; value: \"blue\"", Color(1, 0, 0, 128 / 255.0F)},
    };
    for (const Case& each : cases) {
        const auto setter =
            Make<ShaderColorSetter>("ShaderColorSetter { shaderProperty: \"_Tint\"; " + each.setter + " }");
        ASSERT_TRUE(Apply(setter, Both(), Foil()).success) << each.setter.toStdString();
        // Red and alpha are enough to tell the outcomes apart: the scaled attribute has 2 and 2,
        // white has 1 and 1, the definition's colour has 1 and about 0.5, and the blue fallback
        // would have a red of 0.
        const Color written = material->GetColor("_Tint");
        EXPECT_NEAR(written.r, each.expected.r, 1e-3) << each.setter.toStdString();
        EXPECT_NEAR(written.a, each.expected.a, 1e-3) << each.setter.toStdString();
    }
    ExpectProblem("Failed to find vfx definition");
    const auto fallback =
        Make<ShaderColorSetter>("ShaderColorSetter { shaderProperty: \"_Tint\"; colorOption: "
                                "ShaderColorSetter.DataColor; value: \"blue\" }");
    // With no definition for the id there is no data colour to take, so the setter's own value is
    // written instead.
    ASSERT_TRUE(Apply(fallback, Both(), Card(R"({"id": "none"})")).success);
    EXPECT_EQ(material->GetColor("_Tint"), Color(0, 0, 1));
}

TEST_F(ValueSetterTest, AVectorReadsAListOnceAndGivesItsDefaultPastTheEnd) {
    // Indices 0 and 1 read the list's 2.5 and 7. Index 5 is past its end and gives -1, and the key
    // "nothing" does not exist and gives 8, so each component falls back by itself without failing
    // the others.
    const auto setter = Make<ShaderVectorSetter>(R"(ShaderVectorSetter {
        shaderProperty: "_Tilt"
        xPosition: ShaderVectorPosition { dataType: ShaderVectorPosition.ARRAY; attributeKey: "tilt"; arrayIndex: 0 }
        yPosition: ShaderVectorPosition { dataType: ShaderVectorPosition.ARRAY; attributeKey: "tilt"; arrayIndex: 1 }
        zPosition: ShaderVectorPosition { dataType: ShaderVectorPosition.ARRAY; attributeKey: "tilt"; arrayIndex: 5; defaultValue: -1 }
        wPosition: ShaderVectorPosition { dataType: ShaderVectorPosition.FLOAT; attributeKey: "nothing"; defaultValue: 8 }
    })");
    ASSERT_TRUE(Apply(setter, Both(), Foil()).success);
    EXPECT_EQ(material->GetVector("_Tilt"), QVector4D(2.5, 7, -1, 8));
}

TEST_F(ValueSetterTest, TheStringTableSetterUsesItsDefaultForUnknownTextsAndSeesNewPairsAfterAReset) {
    // The foil card's finish is "Gold" while the table knows just "Silver", so the first apply
    // writes the default 0.25.
    const auto setter = Make<ShaderStringSelectionFloatSetter>(R"(ShaderStringSelectionFloatSetter {
        shaderProperty: "_Finish"; attributeKey: "finish"; defaultFloatValue: 0.25
        floatList: [KeyFloatPair { objectName: "pair"; key: "Silver"; value: 3 }]
    })");
    ASSERT_TRUE(Apply(setter, Both(), Foil()).success);
    EXPECT_FLOAT_EQ(material->GetFloat("_Finish"), 0.25F);

    // The pair is renamed behind the setter's back, so Reset has to come before the next apply for
    // the table to be read again. "Gold" then matches and gives 3.
    setter->findChild<QObject*>("pair")->setProperty("key", "Gold");
    setter->Reset();
    ASSERT_TRUE(Apply(setter, Both(), Foil()).success);
    EXPECT_FLOAT_EQ(material->GetFloat("_Finish"), 3);
}

TEST_F(ValueSetterTest, KeywordsChangeOnlyWhenTheFlagHoldsAndBlendModesMatchTheirNameExactly) {
    const auto off =
        Make<ShaderDefineSetter>("ShaderDefineSetter { enableKeywords: [\"USE_PAINT_HIGHLIGHT\"] }");
    // The flag is not set here, so there is nothing to switch. The setter succeeds even without an
    // update type, where the value setters would fail.
    EXPECT_TRUE(Apply(off, Targets({}), Foil()).success);

    // "B" stands in both lists and must end up enabled, so enabling has the last word over
    // disabling.
    const auto on = Make<ShaderDefineSetter>(R"(ShaderDefineSetter {
        boolOption: ShaderDefineSetter.DataBoolAttribute; attributeKey: "shine"
        disableKeywords: ["A", "B"]; enableKeywords: ["B"]
    })");
    ASSERT_TRUE(Apply(on, Targets({SetterUpdateTypes::Material}), Foil()).success);
    EXPECT_TRUE(material->IsKeywordEnabled("B"));
    EXPECT_FALSE(material->IsKeywordEnabled("A"));

    const auto lower =
        Make<ShaderBlendModeSetter>("ShaderBlendModeSetter { stringOption: "
                                    "ShaderBlendModeSetter.DataStringAttribute; attributeKey: \"mode\" }");
    // The option "add" differs from the mode's name in case alone. It matches no mode, which
    // counts as success but leaves the blend factors unwritten.
    ASSERT_TRUE(Apply(lower, Targets({SetterUpdateTypes::Material}),
                      Card(R"({"id": "foil", "options": {"mode": "add"}})"))
                    .success);
    EXPECT_FALSE(material->Contains("_SrcBlend"));

    const auto blend =
        Make<ShaderBlendModeSetter>("ShaderBlendModeSetter { stringOption: "
                                    "ShaderBlendModeSetter.DataStringAttribute; attributeKey: \"blend\" }");
    ASSERT_TRUE(Apply(blend, Targets({SetterUpdateTypes::Material}), Foil()).success);
    // The modes exclude each other: the keyword of the chosen one is on and the other three must
    // be off, or the shader would see two modes at once.
    for (const QString& keyword : {ShaderBlendModeSetter::BLEND_ALPHA, ShaderBlendModeSetter::BLEND_ADD,
                                   ShaderBlendModeSetter::BLEND_MULTIPLY}) {
        EXPECT_FALSE(material->IsKeywordEnabled(keyword)) << keyword.toStdString();
    }
    EXPECT_TRUE(material->IsKeywordEnabled(ShaderBlendModeSetter::BLEND_2XMULTIPLY));
    EXPECT_EQ(material->GetInt("_SrcBlend"), 2);
    EXPECT_EQ(material->GetInt("_DstBlend"), 3);
}

// The blend-mode setter can only drive effects whose shaders read the keywords it switches.
TEST_F(ValueSetterTest, EveryCardEffectShaderReadsTheKeywordsTheBlendModeSetterSwitches) {
    for (const QString shader : {"HoloFoil", "RefractorSheen", "GoldSweep", "GlowBorder", "TouchPaint"}) {
        for (const QString& keyword :
             {ShaderBlendModeSetter::BLEND_ALPHA, ShaderBlendModeSetter::BLEND_ADD,
              ShaderBlendModeSetter::BLEND_MULTIPLY, ShaderBlendModeSetter::BLEND_2XMULTIPLY}) {
            // Keywords are looked up like properties. Expecting rather than asserting lets one run
            // name each missing pair among the 5 * 4 = 20 combinations.
            EXPECT_TRUE(Shader::Find(shader).HasProperty(keyword))
                << shader.toStdString() << " ignores " << keyword.toStdString();
        }
    }
}

TEST_F(ValueSetterTest, AGroupAppliesEveryChildReportsTheirFailuresAndCleansThemWhenReset) {
    const auto group = Make<ShaderGroupSetter>(R"(
        ShaderGroupSetter { setters: [failing, writing] }
        ShaderColorSetter { id: failing; shaderProperty: "_Tint" }
        ShaderFloatSetter { id: writing; shaderProperty: "_Glow"; value: 2 })");
    // The data starts without materials or block, then gets a block while its update options ask
    // for materials. Both children therefore fail for the same reason.
    const ShaderSetterDataPtr data = Targets({SetterUpdateTypes::Block}, false, false);
    data->block = std::make_shared<MaterialPropertyBlock>();
    data->UpdateOptions = {SetterUpdateTypes::Material};
    // The second message shows that the group goes on after a child has failed. The errors are
    // joined with a comma in the order of the setters list.
    EXPECT_EQ(Apply(group, data, Foil()).error, "Failed to apply color: No Materials found in setterData, "
                                                "Failed to apply float: No Materials found in setterData");

    ASSERT_TRUE(Apply(group, Both(), Foil()).success);
    EXPECT_EQ(material->GetFloat("_Glow"), 2);
    EXPECT_EQ(*Await(group->GetUpdateTypes(Foil())),
              UpdateTypeSet({SetterUpdateTypes::Material, SetterUpdateTypes::Block}));

    group->Reset();
    // The children are components of the same object as the group, so they are found there.
    // Resetting the group must have cleaned them as well.
    for (const Ref<BaseShaderSetter>& child : SceneObject::Of(group)->GetComponents<BaseShaderSetter>()) {
        EXPECT_TRUE(child->HasCleaned());
    }
}

TEST_F(ValueSetterTest, PassFailChoosesByExistenceFlagOrExactText) {
    struct Case {
        QString condition;
        QString key;
        QString compare;
        float expected;
    };
    // The expected values alternate between 1 and 0, so each case has to overwrite what the one
    // before it left in the material. A missing flag counts as false, and text is compared with
    // its case, so "gold" fails where "Gold" passes.
    const QList<Case> cases{
        {"AttributeExists", "shine", "", 1},
        {"AttributeBool", "missing", "", 0},
        {"AttributeBool", "shine", "", 1},
        {"AttributeString", "finish", "gold", 0},
        {"AttributeString", "finish", "Gold", 1},
        // A flag is no text, so it never equals one.
        {"AttributeString", "shine", "true", 0},
    };
    for (const Case& each : cases) {
        // Both branches write to the same property, so its value alone tells which of them ran.
        const auto setter = Make<ShaderPassFailSetter>(QString(R"(
            ShaderPassFailSetter {
                condition: ShaderPassFailSetter.%1; attributeKey: "%2"; conditionStringCompareValue: "%3"
                successSetter: pass; failSetter: fail
            }
            ShaderFloatSetter { id: pass; shaderProperty: "_Chosen"; value: 1 }
            ShaderFloatSetter { id: fail; shaderProperty: "_Chosen"; value: 0 })")
                                                           .arg(each.condition, each.key, each.compare));
        ASSERT_TRUE(Apply(setter, Both(), Foil()).success);
        EXPECT_EQ(material->GetFloat("_Chosen"), each.expected)
            << each.condition.toStdString() << " " << each.key.toStdString();
    }
}

TEST_F(ValueSetterTest, ASelectionWithoutAChoiceRegistersForNothingAndSucceeds) {
    const auto setter = Make<ShaderStringSelectionSetter>(
        "ShaderStringSelectionSetter { attributeKey: \"finish\"; skipIfNotFound: true }");
    // An empty set of types means that the selection asks for no updates. Applying it is still a
    // success, and a later update reports that it wrote nothing.
    EXPECT_TRUE(Await(setter->GetUpdateTypes(Foil()))->isEmpty());
    EXPECT_TRUE(Apply(setter, Both(), Foil()).success);
    EXPECT_FALSE(setter->SetterUpdate(*Both(), Foil()));
}

TEST_F(ValueSetterTest, WithoutAGyroscopeTheOffsetSwingsSlowlyAndTheSetterNeedsTheGyroType) {
    const auto setter = Make<ShaderGyroSetter>("ShaderGyroSetter {}");
    // The usual targets of material and block are not enough here, because this setter insists on
    // the gyro type.
    EXPECT_EQ(Apply(setter, Both(), Foil()).error, "Failed to apply gyro: No Gyro Setter Update Type found.");

    const ShaderSetterDataPtr data =
        Targets({SetterUpdateTypes::Material, SetterUpdateTypes::Gyro}, true, false);
    ASSERT_TRUE(Apply(setter, data, Foil()).success);
    // Without gyro data an update has nothing to work from and returns false. The apply before it
    // succeeds all the same.
    EXPECT_FALSE(setter->SetterUpdate(*data, Foil()));
    StepTime(Seconds(3));
    // Default data says that no gyroscope is supported, which selects the swing driven by the
    // clock. At a clock time of 3 seconds x would be 0.1 * sin(1.5), about 0.0997, and z would be
    // 0.1 * sin(0.75), about 0.0682.
    data->gyroData = GyroscopeData{};
    ASSERT_TRUE(setter->SetterUpdate(*data, Foil()));
    // The clock is read after the update with no step in between, so it still shows the time the
    // setter used.
    const float time = static_cast<float>(Clock::Time());
    const QVector4D offset = material->GetVector("_NormalOffset");
    EXPECT_NEAR(offset.x(), 0.1 * std::sin(0.5 * time), 1e-4);
    EXPECT_NEAR(offset.z(), 0.1 * std::sin(0.25 * time), 1e-4);
    EXPECT_EQ(offset.y(), 0);
    EXPECT_EQ(offset.w(), 0);

    // Once a gyroscope is reported the swing stops and the reading counts. The reading is still at
    // its default, so the offset falls back to zero.
    data->gyroData->isSupported = true;
    setter->SetterUpdate(*data, Foil());
    EXPECT_NEAR(material->GetVector("_NormalOffset").length(), 0, 1e-4);
}

} // namespace
} // namespace Vexlin::Testing
