#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin::Progression {

class ProgressionSequenceActionAnimator;

/// Plays animation steps strictly one after another, passing over those whose object is not active, and
/// calls the run's completion callbacks when none is left. Steps and callbacks added during a run join it.
class ProgressionAnimationSequenceChain : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Step = Ref<ProgressionSequenceActionAnimator>;

    using Component::Component;

    void Execute(const QList<Step>& steps, bool isBonusLevel, OwnedCallback<> callback = {});
    /// Plays the next step, or completes the run when none is left.
    void Execute(bool isBonusLevel);
    void AddActions(const QList<Step>& steps);
    /// Called when the present run completes, after those registered before it.
    void SetCallback(OwnedCallback<> callback);
    void ClearCallback() { passedCompleteCallback.clear(); }
    /// Calls the completion callbacks now, then cancels.
    void ForceComplete();
    /// Forgets the steps and the callbacks and resets the step that plays. A step of this run that hands
    /// over later starts nothing.
    void Cancel();

    const QList<Step>& Actions() const { return queue; }
    bool IsRunning() const { return running; }

protected:
    void Awake() override;

private:
    /// Takes the first step whose object is active; the others before it are dropped.
    Step LoadNext();
    void OnCompletedExecution();

    /// Steps set in the design, which play at the front of the first run.
    AUTHORED_LIST(ProgressionSequenceActionAnimator, actions);

    QList<Step> queue;
    Step activeAction;
    Step lastAction;
    QList<OwnedCallback<>> passedCompleteCallback;
    /// Counts the runs, so that a hand-over from a cancelled one is told apart.
    int run = 0;
    bool running = false;
};

} // namespace Vexlin::Progression
