#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class Animator;

/// One full-screen transition. The animator on its object covers the screen on "Start", stays in the state
/// "TransitionLoop", and uncovers it on "EndLoop".
class TransitionAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto StartTrigger = "Start";
    static constexpr auto EndTrigger = "EndLoop";
    static constexpr auto TransitionLoopStateName = "TransitionLoop";

    void Begin();
    void EndLoop();

    /// One without an animator is always in its loop.
    bool IsInLoop() const;
    /// How long, on the game's clock, until it covers the screen: zero once it does, none while that is not
    /// known (before its first frame, or while it uncovers).
    std::optional<Seconds> TimeToLoop() const;
    /// Whether it covers the screen or is on its way over it or off it; never without an animator.
    bool IsShowing() const;

    // For the events of the transition's clips.
    Q_INVOKABLE void PlayTransitionInSound();
    Q_INVOKABLE void PlayTransitionOutSound();

protected:
    void Awake() override;

private:
    Routine EndLoopNextFrame();

    AUTHORED(QUrl, transitionInSoundEffect);
    AUTHORED(QUrl, transitionOutSoundEffect);

    Ref<Animator> animationController;
    Routine endLoopCoroutine;
};

} // namespace Vexlin
