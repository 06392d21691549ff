#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "ui/navigation/transitions/TransitionAnimation.h"

namespace Vexlin {

/// Covers the screen with one of its transitions, picked at random, while scenes change underneath.
class TransitionManager : public MonoBehaviourSingleton<TransitionManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Does nothing while a transition plays, or before the transition scene is loaded.
    static void Begin();
    /// Lets the transition uncover the screen. Asked for while it still covers the screen, it ends once it
    /// has covered it, and plays until then.
    static void EndLoop();

    /// False only while a transition has yet to cover the screen.
    static bool IsReadyForUIChange();

    /// No value before the first transition.
    static std::optional<bool> IsPlaying();
    /// Raised as `IsPlaying` turns false, within the call that ends the transition: a transition asked to end
    /// while it covers the window ends at once, one asked to end sooner ends as the frame that covers it
    /// ends.
    static inline Event<> Stopped;

    /// Whether no transition covers the screen, comes over it or is still uncovering it.
    static bool IsUncovered();

private:
    void Finish();
    Routine EndOnceCovered();
    Routine AskForTheFrameThatCovers();

    AUTHORED_LIST(TransitionAnimation, transitions);
    Ref<TransitionAnimation> currentAnimation;
    /// The last one told to end, which may still be uncovering the screen.
    Ref<TransitionAnimation> endedAnimation;
    std::optional<bool> playing;
    Routine ending;
    Routine covering;
};

} // namespace Vexlin
