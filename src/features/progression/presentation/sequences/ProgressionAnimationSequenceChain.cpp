/*
 * Runs queued steps as a loop through callbacks: Execute takes a step from the queue and plays it,
 * and the step's hand-over calls Execute again until LoadNext finds nothing and the completion
 * callbacks run. The number in run ties a hand-over to its own run. AddActions and SetCallback
 * must come before the Execute that should see them, since an empty queue completes at once.
 */
#include "features/progression/presentation/sequences/ProgressionAnimationSequenceChain.h"

#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"

namespace Vexlin::Progression {

void ProgressionAnimationSequenceChain::Awake() {
    Component::Awake();
    // Steps added before Awake stay, behind the authored ones.
    queue = actions.Items() + queue;
}

void ProgressionAnimationSequenceChain::Execute(const QList<Step>& steps, bool isBonusLevel,
                                                OwnedCallback<> callback) {
    AddActions(steps);
    if (callback) {
        SetCallback(std::move(callback));
    }
    Execute(isBonusLevel);
}

void ProgressionAnimationSequenceChain::Execute(bool isBonusLevel) {
    running = true;
    const Step step = LoadNext();
    if (!step) {
        OnCompletedExecution();
        return;
    }
    queue.removeOne(step);
    activeAction = nullptr;
    // The step is out of the list before it plays, so one that hands over at once leads to the next.
    step->Play(isBonusLevel, {this, [this, isBonusLevel, of = run] {
                                  if (of == run) {
                                      Execute(isBonusLevel);
                                  }
                              }});
}

void ProgressionAnimationSequenceChain::AddActions(const QList<Step>& steps) {
    queue.append(steps);
}

void ProgressionAnimationSequenceChain::SetCallback(OwnedCallback<> callback) {
    passedCompleteCallback.append(std::move(callback));
}

ProgressionAnimationSequenceChain::Step ProgressionAnimationSequenceChain::LoadNext() {
    while (!queue.isEmpty()) {
        activeAction = queue.first();
        // Execute clears activeAction before the step plays, so lastAction is what Cancel has left
        // to reset.
        lastAction = activeAction;
        if (activeAction && activeAction->IsActiveInTree()) {
            return activeAction;
        }
        queue.removeFirst();
    }
    activeAction = nullptr;
    return nullptr;
}

void ProgressionAnimationSequenceChain::OnCompletedExecution() {
    // The state changes before the callbacks run, because one of them may start the next run.
    running = false;
    ++run;
    // A callback that starts a new run registers its callbacks for that run, not this one.
    const QList<OwnedCallback<>> callbacks = std::exchange(passedCompleteCallback, {});
    for (const OwnedCallback<>& callback : callbacks) {
        callback();
    }
}

void ProgressionAnimationSequenceChain::ForceComplete() {
    const QList<OwnedCallback<>> callbacks = std::exchange(passedCompleteCallback, {});
    for (const OwnedCallback<>& callback : callbacks) {
        callback();
    }
    // Steps and callbacks that the completion callbacks added are dropped here too.
    Cancel();
}

void ProgressionAnimationSequenceChain::Cancel() {
    // A step started with run 4 finds 5 here once it hands over, and Execute is not called.
    ++run;
    running = false;
    passedCompleteCallback.clear();
    queue.clear();
    activeAction = nullptr;
    if (const Step step = std::exchange(lastAction, nullptr)) {
        step->CancelAnimation();
    }
}

} // namespace Vexlin::Progression
