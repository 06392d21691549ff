#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class AnimationEventTrigger;
class Animator;
class Button;

/// Shows items one after another in a single view, for as long as it is active: each comes in, stays for a
/// time or until it is skipped, and goes out. ObjectCycler adds the items.
class ObjectCyclerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr auto ANIM_IN = "In";
    static constexpr auto ANIM_OUT = "Out";
    static constexpr int ANIM_LAYER = 0;

    /// Times are in seconds, from the end of an item's way in.
    void Init(float newDisplayTime, bool newAllowSkip, float newSkipDelay);
    /// Hides everything and starts again from the first item.
    void Reset();

protected:
    virtual int ItemCount() const = 0;
    virtual void ShowItem(int index) = 0;

    void Start() override;
    void Update() override;

    AUTHORED_REQUIRED(QObject, view);

private:
    enum class State { ShowNext, WaitForShow, WaitForSkip, Display, HideCurrent, WaitForHide };

    void ShowNext();
    void HideCurrent();
    void OfferSkip(bool offered, float normalizedTime = 0);
    void OnSkip();
    void OnObjectAnimationComplete();

    AUTHORED_REQUIRED(Animator, objectAnimator);
    /// The view's two clips raise this when they end.
    AUTHORED_REQUIRED(AnimationEventTrigger, objectAnimationTrigger);
    AUTHORED_REQUIRED(SceneObject, skipRoot);
    AUTHORED_REQUIRED(Animator, skipAnimator);
    AUTHORED_REQUIRED(Button, skipButton);
    AUTHORED(float, displayTime, 5);
    AUTHORED(bool, allowSkip, true);
    AUTHORED(float, skipDelay, 1);
    int currentIndex = -1;
    State currentState = State::ShowNext;
    float timer = 0;
};

} // namespace Vexlin
