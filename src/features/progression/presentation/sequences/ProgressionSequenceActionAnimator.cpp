/*
 * Plays one animator state as a coroutine and passes control on through a stored callback. Play
 * stores the callback, starts the state and the sounds, then waits frame by frame until IsPlaying
 * turns false; HandlePassedAnimationEvent can call it sooner and ClearPassedAnimationEvent can
 * drop it. CancelAnimation resets the animator but leaves the callback, so the chain has to tell a
 * late hand-over apart by its run number.
 */
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/events/Guard.h"
#include "engine/tasks/Waits.h"
#include "engine/timeline/TimelineDirector.h"

namespace Vexlin::Progression {

void ProgressionSequenceActionAnimator::Awake() {
    Component::Awake();
    if (toggleAnimatorOnPlay && animator) {
        animator->SetEnabled(false);
    }
}

void ProgressionSequenceActionAnimator::OnDisable() {
    CancelAnimation();
}

bool ProgressionSequenceActionAnimator::IsPlaying() const {
    return animator && animator->GetCurrentStateInfo(LAYER).normalizedTime < 1 &&
           !animator->GetCurrentStateInfo(LAYER).name.isEmpty();
}

Task<> ProgressionSequenceActionAnimator::Play(bool isBonusLevel, OwnedCallback<> callback) {
    if (!animator || (isBonusLevel && !playOnBonus)) {
        callback();
        co_return;
    }
    // Stored before the state starts, so that an animation event finds it.
    passedAnimationEvent = std::move(callback);
    if (toggleAnimatorOnPlay) {
        animator->SetEnabled(true);
    }
    animator->Play(animationName, LAYER, 0);
    const float length = animator->GetCurrentStateInfo(LAYER).length;
    if (audioEffectsDirector) {
        audioEffectsDirector->Play();
    }
    co_await NextFrame();
    // The hand-over comes when the state has played out; a state of no length ends after the one frame.
    while (length > 0 && IsPlaying()) {
        co_await NextFrame();
    }
    HandOver();
    // The animator is tested again because it may have gone during the waits.
    if (toggleAnimatorOnPlay && animator) {
        animator->SetEnabled(false);
    }
}

void ProgressionSequenceActionAnimator::HandlePassedAnimationEvent() {
    Guarded([this] { HandOver(); });
}

void ProgressionSequenceActionAnimator::HandOver() {
    // Emptied before the call, since the callback may lead to a new Play of this step that stores
    // its own.
    const OwnedCallback<> handOver = std::exchange(passedAnimationEvent, {});
    handOver();
}

void ProgressionSequenceActionAnimator::ClearPassedAnimationEvent() {
    passedAnimationEvent = {};
}

void ProgressionSequenceActionAnimator::CancelAnimation() {
    if (!animator || !animator->IsEnabled()) {
        return;
    }
    animator->Rebind();
    animator->Stop();
    if (toggleAnimatorOnPlay) {
        animator->SetEnabled(false);
    }
    if (audioEffectsDirector) {
        audioEffectsDirector->Stop();
    }
}

void ProgressionSequenceActionAnimator::ToggleAnimator(bool toggle) {
    // Animators that stay on by design are left as they are.
    if (animator && toggleAnimatorOnPlay) {
        animator->SetEnabled(toggle);
    }
}

} // namespace Vexlin::Progression
