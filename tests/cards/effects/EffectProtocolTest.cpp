/*
 * Pins down the life cycle that setters and steps inherit: apply or evaluate, then reset or clean
 * up before running again. The tests keep an unfinished task while they interfere with its setter
 * or step, then await it to read the outcome. Group data is null, which the probes ignore, so the
 * base classes' handling of tokens, busy state and gathered update types is what gets tested. One
 * test covers how a shader property settles its name.
 */
#include "tests/cards/effects/EffectProbes.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class EffectProtocolTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Make(const QString& type) {
        // The component is looked up on the wrapping Item's scene object, so `type` must name an
        // element that provides a T.
        holder = Instantiate<QQuickItem>("Item { " + type + " {} }");
        return SceneObject::Of(holder)->GetComponent<T>();
    }

    Ref<QQuickItem> holder;
    ShaderSetterDataPtr setterData = std::make_shared<ShaderSetterData>();
};

TEST_F(EffectProtocolTest, ASecondApplicationResetsTheSetterAndCancelsTheFirst) {
    const Ref<ProbeShaderSetter> setter = Make<ProbeShaderSetter>("ProbeShaderSetter");
    const Task<TaskOutcome> first = setter->ApplyAsync(setterData, nullptr, {});
    // Copied now, because the second application overwrites lastToken.
    const CancellationToken firstToken = setter->lastToken;
    const Task<TaskOutcome> second = setter->ApplyAsync(setterData, nullptr, {});

    // No frame has passed yet: the second ApplyAsync call itself resets the setter and cancels the
    // first token.
    EXPECT_TRUE(firstToken.IsCancelled());
    EXPECT_FALSE(setter->lastToken.IsCancelled());
    EXPECT_EQ(Await(first), TaskOutcome::Cancelled());
    EXPECT_EQ(Await(second), TaskOutcome::Success());
    EXPECT_EQ(setter->resets, 1);
}

TEST_F(EffectProtocolTest, TheCallersTokenStillCancelsAFinishedApplication) {
    const Ref<ProbeShaderSetter> setter = Make<ProbeShaderSetter>("ProbeShaderSetter");
    CancellationSource caller;
    Await(setter->ApplyAsync(setterData, nullptr, caller.Token()));

    // The application has already finished, yet its token must still follow the caller's.
    caller.Cancel();
    EXPECT_TRUE(setter->lastToken.IsCancelled());
    setter->Reset();
    EXPECT_TRUE(setter->HasCleaned());
}

TEST_F(EffectProtocolTest, UpdateTypesAreGatheredOnceUntilAReset) {
    const Ref<ProbeShaderSetter> setter = Make<ProbeShaderSetter>("ProbeShaderSetter");
    const UpdateTypeSetPtr first = Await(setter->GetUpdateTypes(nullptr));
    EXPECT_EQ(Await(setter->GetUpdateTypes(nullptr)).get(), first.get());
    EXPECT_EQ(setter->gathers, 1);

    setter->Reset();
    // `first` still holds the old set, so its address cannot be reused and a different pointer
    // proves a new gather.
    EXPECT_NE(Await(setter->GetUpdateTypes(nullptr)).get(), first.get());
    EXPECT_EQ(setter->gathers, 2);
}

TEST_F(EffectProtocolTest, CleanupResetsOnlyAnAppliedSetter) {
    const Ref<ProbeShaderSetter> setter = Make<ProbeShaderSetter>("ProbeShaderSetter");
    setter->Cleanup();
    EXPECT_EQ(setter->resets, 0);

    Await(setter->ApplyAsync(setterData, nullptr, {}));
    setter->Cleanup();
    // The second cleanup finds nothing applied, so the count goes 0, 1, 1.
    setter->Cleanup();
    EXPECT_EQ(setter->resets, 1);
}

TEST_F(EffectProtocolTest, AShaderPropertyResolvesOnceAndKeepsItsFirstName) {
    const ShaderProperty named("_Intensity");
    EXPECT_TRUE(named.IsResolved());

    ShaderProperty authored;
    authored.parameterName = "_Mask";
    EXPECT_FALSE(authored.IsResolved());
    // The first call to Id() fixes the name, so the later change to "_Other" has no effect.
    EXPECT_EQ(authored.Id(), "_Mask");
    authored.parameterName = "_Other";
    EXPECT_EQ(authored.Id(), "_Mask");
}

TEST_F(EffectProtocolTest, AStepEvaluatedTwiceWithoutAResetIsRefusedAndLogged) {
    const Ref<ProbeVfxAttribute> step = Make<ProbeVfxAttribute>("ProbeVfxAttribute");
    EXPECT_EQ(Await(step->EvaluateAsync(nullptr)), TaskOutcome::Success());

    ExpectProblem("ProbeVfxAttribute is busy. Call Reset() first.");
    EXPECT_EQ(Await(step->EvaluateAsync(nullptr)),
              TaskOutcome::Failure("ProbeVfxAttribute is busy. Call Reset() first."));
    // The refusal comes before the step's own work, so the count stays at 1.
    EXPECT_EQ(step->evaluations, 1);

    step->Cleanup();
    EXPECT_FALSE(step->IsBusy());
    EXPECT_EQ(Await(step->EvaluateAsync(nullptr)), TaskOutcome::Success());
    EXPECT_EQ(step->evaluations, 2);
}

TEST_F(EffectProtocolTest, AResetDuringAnEvaluationEndsItAsCancelled) {
    const Ref<ProbeVfxAttribute> step = Make<ProbeVfxAttribute>("ProbeVfxAttribute");
    const Task<TaskOutcome> running = step->EvaluateAsync(nullptr);
    // Lands while the probe waits for its frame, after it has taken its token.
    step->Reset();
    EXPECT_EQ(Await(running), TaskOutcome::Cancelled());
    EXPECT_FALSE(step->IsBusy());
}

TEST_F(EffectProtocolTest, AStepWithoutItsOwnQueueLeavesTheQueueAlone) {
    const Ref<ProbeVfxAttribute> step = Make<ProbeVfxAttribute>("ProbeVfxAttribute");
    // The qualified calls bypass the probe's overrides and reach the base class's defaults.
    EXPECT_EQ(step->CollectibleVfxAttribute::GetOffset(), 0);
    EXPECT_EQ(step->CollectibleVfxAttribute::SetRenderQueue(3000), 3000);
}

} // namespace
} // namespace Vexlin::Testing
