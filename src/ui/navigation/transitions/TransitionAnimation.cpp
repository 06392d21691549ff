/*
 * Turns requests to cover and uncover the screen into animator triggers, and reads the animator's
 * state to tell how far the transition is. Begin fires its trigger at once, while EndLoop leaves
 * its own to a routine that fires it on the next frame.
 */
#include "ui/navigation/transitions/TransitionAnimation.h"

#include "core/feedback/SoundManager.h"
#include "core/logging/VELog.h"
#include "engine/animation/Animator.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

void TransitionAnimation::Awake() {
    animationController = GetComponent<Animator>();
    if (!animationController) {
        VELog::LogWarning("No animation controller found for TransitionAnimation=" + Name());
    }
}

void TransitionAnimation::Begin() {
    // An end still waiting for its frame would otherwise uncover the screen just after this start.
    // The reset below does the same for an end trigger that is already set.
    endLoopCoroutine.Stop();
    if (animationController) {
        animationController->ResetTrigger(EndTrigger);
        animationController->SetTrigger(StartTrigger);
    }
}

void TransitionAnimation::EndLoop() {
    endLoopCoroutine.Stop();
    endLoopCoroutine = EndLoopNextFrame();
}

bool TransitionAnimation::IsInLoop() const {
    // Without an animator nothing would ever reach the loop, and whoever waits for the screen to
    // be covered would wait forever.
    return !animationController || animationController->GetCurrentStateInfo().IsName(TransitionLoopStateName);
}

std::optional<Seconds> TransitionAnimation::TimeToLoop() const {
    if (IsInLoop()) {
        return Seconds::zero();
    }
    // The animator cannot be null here, because IsInLoop is true without one.
    return animationController->TimeToEnter(TransitionLoopStateName);
}

bool TransitionAnimation::IsShowing() const {
    return animationController && animationController->IsPlaying();
}

void TransitionAnimation::PlayTransitionInSound() {
    Guarded([&] { SoundManager::Play(AudioClip::Load(transitionInSoundEffect)); });
}

void TransitionAnimation::PlayTransitionOutSound() {
    Guarded([&] { SoundManager::Play(AudioClip::Load(transitionOutSoundEffect)); });
}

Routine TransitionAnimation::EndLoopNextFrame() {
    co_await NextFrame();
    if (animationController) {
        animationController->SetTrigger(EndTrigger);
    }
}

} // namespace Vexlin
