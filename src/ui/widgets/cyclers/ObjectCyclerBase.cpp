/*
 * Runs a state machine that brings an item in, keeps it for a time and takes it out again. Update
 * moves the states that depend on time, while the end of each animation moves the two that wait
 * for a clip. Without that animation event the cycle would stand still.
 */
#include "ui/widgets/cyclers/ObjectCyclerBase.h"

#include "core/logging/VELog.h"
#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void ObjectCyclerBase::Init(float newDisplayTime, bool newAllowSkip, float newSkipDelay) {
    displayTime = newDisplayTime;
    skipDelay = newSkipDelay;
    // Skipping needs some time left after the delay: with 5 and 1 seconds it is possible, with 1
    // and 1 it is turned off.
    allowSkip = newAllowSkip && displayTime > skipDelay;
    if (displayTime <= skipDelay) {
        VELog::LogWarning("Cannot allow skip because skip delay is longer than display time!");
    }
}

void ObjectCyclerBase::Reset() {
    // ShowNext adds one first, so -1 leads to item 0.
    currentIndex = -1;
    currentState = State::ShowNext;
    // Starting the clip at its end hides the view without playing the way out. Should the clip's
    // end be reported now, it is ignored, as ShowNext isn't a waiting state.
    objectAnimator->Play(ANIM_OUT, ANIM_LAYER, 1);
    skipRoot->SetActive(allowSkip);
    OfferSkip(false, 1);
}

void ObjectCyclerBase::Start() {
    objectAnimationTrigger->trigger.Add(this, &ObjectCyclerBase::OnObjectAnimationComplete);
    skipButton->Clicked.Add(this, &ObjectCyclerBase::OnSkip);
}

void ObjectCyclerBase::Update() {
    if (ItemCount() == 0) {
        return;
    }
    timer += Clock::DeltaTime();
    if (currentState == State::ShowNext) {
        // With the default times, the skip button is offered 1 second after the item has come in,
        // and the item leaves at 5 seconds.
        ShowNext();
    } else if (currentState == State::WaitForSkip && timer >= skipDelay) {
        OfferSkip(true);
        currentState = State::Display;
    } else if (currentState == State::Display && timer >= displayTime) {
        currentState = State::HideCurrent;
    } else if (currentState == State::HideCurrent) {
        HideCurrent();
    }
}

void ObjectCyclerBase::ShowNext() {
    // Wraps after the last item; a single item is shown again and again.
    currentIndex = (currentIndex + 1) % ItemCount();
    ShowItem(currentIndex);
    objectAnimator->Play(ANIM_IN, ANIM_LAYER);
    currentState = State::WaitForShow;
}

void ObjectCyclerBase::HideCurrent() {
    objectAnimator->Play(ANIM_OUT, ANIM_LAYER);
    if (allowSkip) {
        OfferSkip(false);
    }
    currentState = State::WaitForHide;
}

void ObjectCyclerBase::OfferSkip(bool offered, float normalizedTime) {
    skipButton->SetInteractable(offered);
    skipAnimator->Play(offered ? ANIM_IN : ANIM_OUT, ANIM_LAYER, normalizedTime);
}

void ObjectCyclerBase::OnSkip() {
    // A click counts only while the item is on display, so a second one can't restart the way out.
    if (currentState == State::Display) {
        currentState = State::HideCurrent;
    }
}

void ObjectCyclerBase::OnObjectAnimationComplete() {
    if (currentState == State::WaitForHide) {
        currentState = State::ShowNext;
    } else if (currentState == State::WaitForShow) {
        // Time spent on the way in doesn't count towards the delay or the display time.
        timer = 0;
        currentState = allowSkip ? State::WaitForSkip : State::Display;
    }
}

} // namespace Vexlin
