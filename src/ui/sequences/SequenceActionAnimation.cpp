/*
 * Plays one animator state and finishes once it has run through or the step is cancelled. A tap
 * during play jumps to the state's end; a later one goes to the base, which may be waiting for it.
 */
#include "ui/sequences/SequenceActionAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> SequenceActionAnimation::ExecuteInternal() {
    // An animator plays only while its object is shown.
    while (!animator->IsActiveInTree() && !IsCancelled()) {
        co_await NextFrame();
    }
    if (IsCancelled()) {
        co_return true;
    }
    animator->Play(animationName, LAYER, 0);
    co_await NextFrame();
    while (IsPlaying() && !IsCancelled()) {
        co_await NextFrame();
    }
    co_return true;
}

bool SequenceActionAnimation::Iterate() {
    if (IsPlaying()) {
        CompleteAnimation();
        return true;
    }
    return SequenceAction::Iterate();
}

bool SequenceActionAnimation::IsPlaying() const {
    const AnimatorStateInfo state = animator->GetCurrentStateInfo(LAYER);
    // Another current state counts as still playing, so a frame in which the new state has not
    // begun does not end the run.
    return !state.IsName(animationName) || state.normalizedTime < 1;
}

void SequenceActionAnimation::CompleteAnimation() {
    animator->Play(animationName, LAYER, 1);
}

} // namespace Vexlin
