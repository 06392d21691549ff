/*
 * Sets animator triggers and parameters, by index, by chance or once at start. The randomised
 * group runs on a countdown: `Randomize` fills the pool, `Update` returns rested animators to it
 * and passes the frame time to `UpdateTrigger`, which fires one and draws the next wait.
 * `TriggerRandomizer` has no clock; it moves on when a state is entered and keeps its choice
 * between entries.
 */
#include "ui/art/AnimatorTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Random.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void AnimatorTriggerGroup::Play(int index) {
    if (animator && index >= 0 && index < triggers.size()) {
        animator->SetTrigger(triggers[index]);
    }
}

void RandomizedAnimatorData::TriggerAnimation() const {
    if (animator) {
        animator->SetTrigger(trigger);
    }
}

void RandomizedAnimatorGroup::Awake() {
    if (randomizeOnAwake) {
        Randomize();
    } else {
        StopRandomize();
    }
}

void RandomizedAnimatorGroup::Randomize() {
    Guarded([&] {
        // Reset first, because `SetNextTriggerTime` picks its wait by `loopState`.
        loopState = LoopState::None;
        isRandomizing = true;
        triggerables = animatorData.Items();
        delays.clear();
        SetNextTriggerTime(randomizeDelay);
        // With no time passed, this fires at once only if the drawn wait is zero or less.
        UpdateTrigger(0);
        if (!introTrigger.isEmpty()) {
            FireOnAll(introTrigger);
        }
    });
}

void RandomizedAnimatorGroup::StopRandomize() {
    Guarded([&] {
        isRandomizing = false;
        for (const Ref<RandomizedAnimatorData>& entry : animatorData) {
            entry->TriggerAnimation();
        }
    });
}

void RandomizedAnimatorGroup::Update() {
    if (!isRandomizing) {
        return;
    }
    const float elapsed = Clock::DeltaTime();
    // Runs backwards so that `removeAt` does not shift entries still to be visited.
    for (qsizetype index = delays.size() - 1; index >= 0; --index) {
        const Ref<RandomizedAnimatorData> entry = delays[index];
        entry->timer -= elapsed;
        if (entry->timer <= 0) {
            triggerables.append(entry);
            delays.removeAt(index);
        }
    }
    UpdateTrigger(elapsed);
}

void RandomizedAnimatorGroup::SetNextTriggerTime(float delay) {
    switch (loopState) {
    case LoopState::Delay:
        triggerTimer = delay + loopDelay;
        break;
    case LoopState::Trigger:
        triggerTimer = delay + loopTriggerDelay;
        break;
    case LoopState::None:
        triggerTimer = delay + Random::Range(triggerTimeMinMax.x, triggerTimeMinMax.y);
        break;
    }
}

// With `loop` on and `repeat` off, emptying the pool leads through `Trigger` and `Delay` back to
// `None`. At the default delays `loopTrigger` fires 2 seconds after the last animator and the
// refill comes 2 seconds later; an empty `loopTrigger` skips the first step.
void RandomizedAnimatorGroup::UpdateTrigger(float elapsed) {
    triggerTimer -= elapsed;
    if (triggerTimer > 0) {
        return;
    }
    // No animator is ready; in state `None` nothing fires and just a new wait is drawn.
    if (triggerables.isEmpty()) {
        if (loopState == LoopState::Delay) {
            triggerables = animatorData.Items();
            delays.clear();
            loopState = LoopState::None;
        } else if (loopState == LoopState::Trigger) {
            FireOnAll(loopTrigger);
            loopState = LoopState::Delay;
        }
    } else {
        const Ref<RandomizedAnimatorData> chosen =
            triggerables.takeAt(Random::Range(0, int(triggerables.size())));
        if (chosen->animator) {
            chosen->animator->SetTrigger(trigger);
        }
        chosen->timer = minRepeatTime;
        if (repeat) {
            delays.append(chosen);
        }
        if (loop && !repeat && triggerables.isEmpty()) {
            loopState = loopTrigger.isEmpty() ? LoopState::Delay : LoopState::Trigger;
        }
    }
    SetNextTriggerTime(0);
}

void RandomizedAnimatorGroup::FireOnAll(const QString& name) const {
    for (const Ref<RandomizedAnimatorData>& entry : animatorData) {
        if (entry->animator) {
            entry->animator->SetTrigger(name);
        }
    }
}

void TriggerRandomizer::OnStateEnter(QObject* animatorObject) {
    Guarded([&] {
        auto* animator = qobject_cast<Animator*>(animatorObject);
        // A randomizer without triggers has nothing to fire.
        if (!animator || triggers.Items().isEmpty()) {
            return;
        }
        // A `loopCount` of 3 fires on the entry that chooses it, leaves 2 here and covers the next
        // two entries; the fourth chooses again.
        if (loopsRemaining >= 1) {
            --loopsRemaining;
        } else {
            index = ChooseIndex();
            loopsRemaining = triggers.Items()[index]->loopCount - 1;
        }
        animator->SetTrigger(triggers.Items()[index]->key);
    });
}

int TriggerRandomizer::ChooseIndex() {
    const int count = int(triggers.Items().size());
    // The first choice has no last index to avoid, and a single trigger would leave the group
    // empty.
    if (randomizationMode == Mode::DoNotRepeatLast && index != -1 && count > 1) {
        randomizationGroup.clear();
        for (int other = 0; other < count; ++other) {
            if (other != index) {
                randomizationGroup.append(other);
            }
        }
        return randomizationGroup[Random::Range(0, int(randomizationGroup.size()))];
    }
    // The group is a bag kept between calls: with three triggers, drawing 1 leaves 0 and 2, and it
    // is refilled once empty. The last of one round may therefore open the next.
    if (randomizationMode == Mode::PlayAll) {
        if (randomizationGroup.isEmpty()) {
            for (int each = 0; each < count; ++each) {
                randomizationGroup.append(each);
            }
        }
        return randomizationGroup.takeAt(Random::Range(0, int(randomizationGroup.size())));
    }
    return Random::Range(0, count);
}

void RandomInteger::OnStateMachineEnter(QObject* animatorObject) const {
    Guarded([&] {
        if (auto* animator = qobject_cast<Animator*>(animatorObject)) {
            // A `range` of 5 gives 0 to 4.
            animator->SetInteger(parameterName, Random::Range(0, range));
        }
    });
}

void KeepAnimatorStateOnDisableSetter::Awake() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) {
        EngineLog::Error("No animator found!");
        return;
    }
    animator->SetKeepStateOnDisable(value);
}

} // namespace Vexlin
