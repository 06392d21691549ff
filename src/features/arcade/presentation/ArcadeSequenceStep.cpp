/*
 * Runs one step of a sequence and reports when it is done. Play stores the data and the completion
 * and calls the virtual PlayStep; the overrides do their work and finish with EndStep. That ends
 * the step at once, or leaves it waiting for an outside call to End when disableAutoEnd is set.
 */
#include "features/arcade/presentation/ArcadeSequenceStep.h"

#include "core/logging/VELog.h"
#include "engine/animation/Animator.h"
#include "engine/events/Guard.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin::Arcade {

void ArcadeSequenceStep::Play(ArcadeSequenceDataPtr data, OwnedCallback<> completeCb) {
    arcadeData = std::move(data);
    stepComplete = std::move(completeCb);
    // Set before PlayStep, because a step that ends by itself reaches End inside that call and
    // would be refused there.
    isWaiting = true;
    PlayStep();
}

void ArcadeSequenceStep::PlayStep() {
    EndStep();
}

void ArcadeSequenceStep::End() {
    if (!isWaiting) {
        VELog::LogError(Format("Error: {0} END() is called before it starts.", Object()->Name()));
        return;
    }
    // Cleared before the completion runs, so that a Play made from inside it keeps its own waiting
    // state.
    isWaiting = false;
    // Taken first: the completion may play this step again.
    if (const OwnedCallback<> complete = std::exchange(stepComplete, {})) {
        complete();
    }
}

void ArcadeSequenceStep::EndStep() {
    if (!disableAutoEnd) {
        End();
    }
}

void AnimatorArcadeSequenceStep::PlayStep() {
    switch (options) {
    case AnimatorOptions::SetInt:
        animator->SetInteger(animationName, arcadeData ? arcadeData->rewardId : 0);
        break;
    case AnimatorOptions::SetTrigger:
        animator->SetTrigger(animationName);
        break;
    case AnimatorOptions::Play:
        animator->Play(animationName);
        break;
    }
    EndStep();
}

void RewardIdEventArcadeSequenceStep::PlayStep() {
    emit sequence(arcadeData ? arcadeData->rewardId : 0);
    EndStep();
}

void RewardIdEventArcadeSequenceStep::ShowSelectedPrizeObject(int index) {
    Guarded([&] {
        const QList<Ref<SceneObject>> objects = prizeObjects.Items();
        if (objects.isEmpty()) {
            return;
        }
        // With three objects, 0 to 2 pass; 3 is logged and leaves what is shown unchanged.
        if (index < 0 || index >= objects.size()) {
            VELog::LogError(Format("index is out of range on {0}", Object()->Name()));
            return;
        }
        // Everything is hidden first, so a null entry at the index leaves no object shown.
        SetAllActive(objects, false);
        if (objects[index]) {
            objects[index]->SetActive(true);
        }
    });
}

void RewardIdEventArcadeSequenceStep::ShowAllPrizeObject(float delay) {
    Guarded([&] {
        if (!prizeObjects.Items().isEmpty()) {
            ShowAllLater(delay);
        }
    });
}

Task<> RewardIdEventArcadeSequenceStep::ShowAllLater(float delay) {
    co_await DelayScaled(Seconds(delay));
    SetAllActive(prizeObjects.Items(), true);
}

} // namespace Vexlin::Arcade
