#pragma once

#include "engine/events/OwnedCallback.h"
#include "ui/layout/panels/LayoutPanel.h"

namespace Vexlin {

class AnimationEventTrigger;
class Animator;

/// A container that plays named transitions ("In_Forward", "Out_Back"...) on its animator and reports their
/// middle and their end. Its animator's clips say where: `onEnded: trigger.TriggerAnimation()` at the end,
/// an `AnimationEvent` calling `trigger.TriggerEvent("In_The_Middle")` halfway.
class TransitionLayoutContainer : public LayoutPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TRANSITION_IN_CLEAR = "In_Clear";
    static constexpr auto TRANSITION_OUT_CLEAR = "Out_Clear";
    static constexpr auto TRANSITION_IN_FORWARD = "In_Forward";
    static constexpr auto TRANSITION_OUT_FORWARD = "Out_Forward";
    static constexpr auto TRANSITION_IN_BACK = "In_Back";
    static constexpr auto TRANSITION_OUT_BACK = "Out_Back";
    static constexpr auto TRANSITION_IN_SCALE = "In_Scale";
    static constexpr auto TRANSITION_OUT_SCALE = "Out_Scale";
    static constexpr auto TRANSITION_FORWARD = "Forward";
    static constexpr auto TRANSITION_BACK = "Back";
    static constexpr auto TRANSITION_IN_NO_ANIMATION = "In_No_Animation";
    static constexpr auto TRANSITION_OUT_NO_ANIMATION = "Out_No_Animation";
    static constexpr auto TRANSITION_IN_THE_MIDDLE_TRIGGER = "In_The_Middle";
    static constexpr int ANIM_LAYER = 0;

    /// Whether a name plays anything at all.
    static bool IsAnimated(const QString& animationName);

    /// Replaces the pending callbacks. Each runs at most once; the end always runs the middle one first.
    void PlayTransition(const QString& animName, OwnedCallback<> animCompleteCb = {},
                        OwnedCallback<> animInTheMiddleCb = {});

    /// How many transitions have started, so that one who waits for an end can tell that a later transition
    /// cut its own short.
    int TransitionsStarted() const { return transitionsStarted; }

    /// Navigation is about to play this container's out transition.
    virtual void OnTransitionOut() {}

    void TriggerTransitionComplete();
    void TriggerTransitionInTheMiddle(const QString& parameter);

protected:
    void Awake() override;

private:
    AUTHORED_REF(Animator, transitionAnimator);
    AUTHORED_REF(AnimationEventTrigger, transitionTrigger);

    OwnedCallback<> transitionCompleteEvent;
    OwnedCallback<> transitionInTheMiddleEvent;
    int transitionsStarted = 0;
};

} // namespace Vexlin
