/*
 * Checks which template a factory picks for a redemption record, and what it logs when it finds
 * none. A record's key selects the template, its theme may select an override, and the group's
 * default is the last resort. The tests go through one helper that creates a step, notes its name
 * and releases the record again, so creation and release are exercised as a pair. Created steps
 * stay under one parent object, whose child count shows whether anything was made.
 */
#include "engine/tasks/Tasks.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "features/redemption/presentation/celebration/RedemptionTemplateFactory.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using Kind = RedemptionCelebrationType;

/// Coin steps with a mystery-box variant, a second "Coin" authored by mistake, and a flow group whose only
/// template is its fallback.
class TemplateFactoryTest : public EngineTest {
protected:
    // The two groups differ on purpose: the theme group has a "default" entry and no other, while
    // the currency group has none, so a missing currency key has nothing to fall back on.
    TemplateFactoryTest() {
        root = Instantiate(R"(
            SceneObject {
                RedemptionTemplateFactory {
                    themeTemplates: FlowRedemptionTemplateGroup {
                        templates: [RedemptionSequenceTemplate { key: "default"; sequence: "SetTokenStepTemplate" }]
                    }
                    currencyTemplates: CurrencyRedemptionTemplateGroup {
                        templates: [
                            RedemptionSequenceTemplate { key: "Coin"; sequence: "CoinStepTemplate"
                                overrides: [RedemptionSequencePair { key: "MysteryBox"; sequence: "GemStepTemplate" }] },
                            RedemptionSequenceTemplate { key: "Coin"; sequence: "XpStepTemplate" }
                        ]
                    }
                }
                SceneObject { objectName: "Steps" }
            })");
        factory = root->GetComponent<RedemptionTemplateFactory>();
        steps = root->Find("Steps");
    }

    /// The name of the step made for the record, or empty when none was made.
    QString Made(Kind kind, const QString& key, const QString& theme, CancellationToken token = {}) {
        const auto record = std::make_shared<CurrencyRedemptionSequenceData>(key, theme, 5, "");
        // The theme kind is requested as a CurrencyRedemptionSequence too, so one helper serves
        // both groups.
        const Ref<CurrencyRedemptionSequence> step =
            Await(factory->CreateAsync<CurrencyRedemptionSequence>(kind, record, steps, token));
        if (!step) {
            return {};
        }
        const QString name = step->Object()->Name();
        // Release gets the same kind and record as the creation, since the factory has to find the
        // same template again. The step itself is not destroyed by this and still counts as a
        // child of steps.
        factory->Release(kind, *record);
        return name;
    }

    Ref<SceneObject> root;
    Ref<RedemptionTemplateFactory> factory;
    Ref<SceneObject> steps;
};

TEST_F(TemplateFactoryTest, AThemesVariantWinsAndOtherwiseTheFirstTemplateOfTheKeyIsUsedQuietly) {
    ExpectProblem("Mulitple keys found! [Coin]");
    EXPECT_EQ(Made(Kind::Currency, "Coin", "MysteryBox"), "GemStep");
    // "Contest" has no override under the first "Coin" entry, so that entry's own sequence is
    // used, just as for an empty theme.
    EXPECT_EQ(Made(Kind::Currency, "Coin", "Contest"), "CoinStep");
    EXPECT_EQ(Made(Kind::Currency, "Coin", ""), "CoinStep");
    EXPECT_EQ(LogLines().filter("Mulitple keys found!").size(), 1) << "the lookup is built once";
}

TEST_F(TemplateFactoryTest, OnlyTheFlowFallsBackToItsDefaultAndAnUnknownKindMakesNothing) {
    ExpectProblem("Could not find template[Campaign, ], loading default[default]");
    EXPECT_EQ(Made(Kind::Theme, "Campaign", ""), "SetTokenStep");
    EXPECT_FALSE(WasLogged("Could not release")) << "the release takes the same fallback";

    AllowProblem("Mulitple keys found!");
    // The brackets after "default" are empty because the currency group has no such entry. The
    // second message comes from the creation that then fails, and names the requested type.
    ExpectProblem("Could not find template[Gem, MysteryBox], default[]");
    ExpectProblem("Could not find template [Gem, MysteryBox][Vexlin.Redemption.CurrencyRedemptionSequence]");
    EXPECT_EQ(Made(Kind::Currency, "Gem", "MysteryBox"), "");

    ExpectProblem("Could not find template [Coin, ][Vexlin.Redemption.CurrencyRedemptionSequence]");
    // The key "Coin" exists in the currency group, so the empty result is due to the kind alone.
    EXPECT_EQ(Made(static_cast<Kind>(9), "Coin", ""), "");
    // The one child is the step from the theme fallback above; neither failed creation left an
    // object behind.
    EXPECT_EQ(steps->ChildCount(), 1);
}

TEST_F(TemplateFactoryTest, ACancelledCreationMakesNothingAndSaysNothing) {
    AllowProblem("Mulitple keys found!");
    CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(Made(Kind::Currency, "Coin", "", cancelled.Token()), "");
    // Frames are run before counting, so that a step arriving late would be noticed. The
    // uncancelled call afterwards shows that the factory still works.
    StepFrames();
    EXPECT_EQ(steps->ChildCount(), 0);
    EXPECT_EQ(Made(Kind::Currency, "Coin", ""), "CoinStep");
}

} // namespace
} // namespace Vexlin::Testing
