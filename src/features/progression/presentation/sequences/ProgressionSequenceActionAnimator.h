#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class Animator;
class TimelineDirector;
} // namespace Vexlin

namespace Vexlin::Progression {

/// One step of an animation pass: one named state of one animator, with its sounds, which hands over to the
/// next step once, when the state has played out or earlier when an animation event says so.
class ProgressionSequenceActionAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The animator layer that is played and read.
    static constexpr int LAYER = 0;

    using Component::Component;

    /// Ends when the step has handed over. A step without an animator, or one left out of bonus runs in a
    /// bonus run, hands over at once.
    Task<> Play(bool isBonusLevel, OwnedCallback<> callback);
    /// Puts the animated values back and stops the sounds.
    void CancelAnimation();
    void ToggleAnimator(bool toggle);
    /// Whether the state of the animator's first layer has not played out yet.
    bool IsPlaying() const;
    bool PlayOnBonus() const { return playOnBonus; }

    /// For an animation event: hands over now, so the next step starts before this one ends.
    Q_INVOKABLE void HandlePassedAnimationEvent();
    /// For an animation event: this play hands over nothing.
    Q_INVOKABLE void ClearPassedAnimationEvent();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HandOver();

    /// The animator is off while the step is idle and on only while it plays.
    AUTHORED(bool, toggleAnimatorOnPlay, false);
    AUTHORED(bool, playOnBonus, false);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, animationName);
    AUTHORED_REF(TimelineDirector, audioEffectsDirector);

    /// The hand-over of the present play, called once and then forgotten.
    OwnedCallback<> passedAnimationEvent;
};

} // namespace Vexlin::Progression
