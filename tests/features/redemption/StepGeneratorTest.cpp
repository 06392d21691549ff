/*
 * Checks how a generator field turns a list value into playable steps. SetValue builds steps from
 * the template, puts them under the attach object and hands them to the action chain, which runs
 * them on Execute. The tests await SetValue before they read the steps or the chain, so they see
 * the finished result. The fixture supplies one scene for the general cases, while the last test
 * builds a smaller one of its own. The flow lock is a static flag outside the scene, so the
 * fixture has to restore it itself.
 */
#include "engine/tasks/Tasks.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/redemption/presentation/celebration/RedemptionSequenceStep.h"
#include "features/redemption/presentation/celebration/RedemptionStepGeneratorPropertyField.h"
#include "features/redemption/presentation/kinds/ProgressSteps.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/sequences/SequenceActionChain.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

/// A list field that makes one step per record, each with a badge that a guide's hold on the flow hides.
class StepGeneratorTest : public EngineTest {
protected:
    // The ids tie the scene together: attach names the object that receives the steps and
    // sequenceActionChain the chain that plays them. Both component lookups need the finished
    // scene, so they follow Instantiate.
    StepGeneratorTest() {
        root = Instantiate(R"(
            SceneObject {
                RedemptionStepGeneratorPropertyField {
                    stepTemplate: Component { SceneObject { objectName: "Step"
                        RedemptionSequenceStep { hideIfSequenceLocked: [badge] }
                        SceneObject { id: badge; objectName: "Badge" } } }
                    attach: list
                    sequenceActionChain: chain
                }
                SceneObject { id: list; objectName: "List" }
                SequenceActionChain { id: chain }
            })");
        generator = root->GetComponent<RedemptionStepGeneratorPropertyField>();
        chain = root->GetComponent<SequenceActionChain>();
    }

    // The flag is static and would outlast the scene. Without this reset, a test that left it set
    // would hide badges in whichever test runs next in the same process.
    ~StepGeneratorTest() override { RedemptionCelebrationManager::LockSequenceFlow = false; }

    // Amounts run from 1 to count, so Records(3) holds 1, 2 and 3, and a count of 0 gives an empty
    // list.
    static Value Records(int count) {
        ValueList records;
        for (int amount = 1; amount <= count; ++amount) {
            records.append(std::make_shared<CurrencyRedemptionSequenceData>("Coins", "", amount, ""));
        }
        return records;
    }

    QList<int> Indices() const {
        QList<int> indices;
        for (const Ref<RedemptionSequenceStep>& step : generator->Steps()) {
            indices.append(step->Index());
        }
        return indices;
    }

    // The chain holds its entries as SequenceAction references. Copying the steps into a list of
    // that type lets one comparison check both their identity and their order.
    QList<Ref<SequenceAction>> StepsAsActions() const {
        QList<Ref<SequenceAction>> actions;
        for (const Ref<RedemptionSequenceStep>& step : generator->Steps()) {
            actions.append(step);
        }
        return actions;
    }

    Ref<SceneObject> root;
    Ref<RedemptionStepGeneratorPropertyField> generator;
    Ref<SequenceActionChain> chain;
};

TEST_F(StepGeneratorTest, EachRecordGetsAStepInOrderAndANewValueReplacesThemAll) {
    EXPECT_EQ(Await(generator->SetValue(Records(3))), TaskOutcome::Success());
    EXPECT_EQ(Indices(), QList<int>({0, 1, 2}));
    EXPECT_EQ(chain->Actions(), StepsAsActions()) << "the chain plays them in the records' order";
    EXPECT_EQ(root->Find("List")->ChildCount(), 3);
    EXPECT_TRUE(Await(chain->Execute()));

    // The list is copied because the next SetValue replaces the steps. The references do not keep
    // them alive: each one tests false once its step is gone, which is checked after frames have
    // run.
    const QList<Ref<RedemptionSequenceStep>> before = generator->Steps();
    EXPECT_EQ(Await(generator->SetValue(Records(1))), TaskOutcome::Success());
    StepFrames();
    for (const Ref<RedemptionSequenceStep>& old : before) {
        EXPECT_FALSE(old) << "a step of the value before outlived it";
    }
    EXPECT_EQ(Indices(), QList<int>({0}));
    EXPECT_EQ(root->Find("List")->ChildCount(), 1);

    // Anything but a list, and an empty one, leave nothing to play.
    for (const Value& nothing : {Value(), Value("Coins"), Value(ValueList())}) {
        EXPECT_EQ(Await(generator->SetValue(nothing)), TaskOutcome::Success());
        EXPECT_EQ(generator->StepCount(), 0);
        EXPECT_TRUE(chain->Actions().isEmpty());
    }
}

TEST_F(StepGeneratorTest, WhatAGuideHidesStaysHiddenWhileItHoldsTheFlow) {
    for (const bool locked : {true, false}) {
        // The flag is set before SetValue, so the steps are built under it. The second round makes
        // new steps with the flag off, which shows that the badge is hidden by the lock and not by
        // the template.
        RedemptionCelebrationManager::LockSequenceFlow = locked;
        Await(generator->SetValue(Records(2)));
        for (const Ref<RedemptionSequenceStep>& step : generator->Steps()) {
            EXPECT_EQ(step->Object()->Find("Badge")->IsActive(), !locked) << "locked: " << locked;
        }
    }
}

TEST_F(StepGeneratorTest, AnUpgradeListWithoutItsControllerCounterOrCountStillPlaysEachCard) {
    // This scene sets no attach object, and its template holds nothing but the step and the action
    // it shows. Both records must still get through the chain.
    const Ref<SceneObject> upgrades = Instantiate(R"(
        SceneObject {
            UpgradeCollectibleModelRedemptionStepGeneratorPropertyField {
                stepTemplate: Component { SceneObject {
                    UpgradeCollectibleModelRedemptionStep { action: shown }
                    SequenceAction { id: shown } } }
                sequenceActionChain: cards
            }
            SequenceActionChain { id: cards }
        })");
    const auto field = upgrades->GetComponent<UpgradeCollectibleModelRedemptionStepGeneratorPropertyField>();
    EXPECT_EQ(Await(field->SetValue(Records(2))), TaskOutcome::Success());
    const Ref<SequenceActionChain> cards = upgrades->GetComponent<SequenceActionChain>();
    EXPECT_TRUE(Await(cards->Execute()));
    // Execute returning true covers the chain as a whole; this also asks every step whether it
    // finished.
    for (const Ref<RedemptionSequenceStep>& step : field->Steps()) {
        EXPECT_TRUE(step->FinishedExecuting());
    }
}

} // namespace
} // namespace Vexlin::Testing
