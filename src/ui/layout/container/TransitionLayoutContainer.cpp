#include "ui/layout/container/TransitionLayoutContainer.h"

#include "core/config/GameConfig.h"
#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/geometry/Canvas.h"
#include "ui/navigation/transitions/TransitionManager.h"

namespace Vexlin {
namespace {

/// The editions whose "no animation" entrance reports its end at once.
bool CompletesUnanimatedAtOnce() {
    using Bundle = GameConfig::BundleName;
    const Bundle bundle = GameConfig::Bundle();
    return bundle == Bundle::Zezezuve || bundle == Bundle::Zarora || bundle == Bundle::Soccer;
}

/// Whether a full-screen transition hides every container, so that a container's move would play unseen: it
/// covers the window, or it is still coming over the splash while the screens are not drawn.
bool UnderFullScreenCover() {
    return TransitionManager::IsPlaying().value_or(false) &&
           (TransitionManager::IsReadyForUIChange() || Canvas::HoldsDrawing());
}

} // namespace

bool TransitionLayoutContainer::IsAnimated(const QString& animationName) {
    return !animationName.isEmpty() && animationName != TRANSITION_IN_NO_ANIMATION &&
           animationName != TRANSITION_OUT_NO_ANIMATION;
}

void TransitionLayoutContainer::Awake() {
    if (transitionTrigger) {
        transitionTrigger->trigger.Add(this, &TransitionLayoutContainer::TriggerTransitionComplete);
        transitionTrigger->stringTrigger.Add(this, &TransitionLayoutContainer::TriggerTransitionInTheMiddle);
    }
}

void TransitionLayoutContainer::PlayTransition(const QString& animName, OwnedCallback<> animCompleteCb,
                                               OwnedCallback<> animInTheMiddleCb) {
    ++transitionsStarted;
    transitionCompleteEvent = std::move(animCompleteCb);
    transitionInTheMiddleEvent = std::move(animInTheMiddleCb);
    const bool hasClearEntrance = transitionAnimator && transitionAnimator->HasState(TRANSITION_IN_CLEAR);
    if (animName == TRANSITION_IN_NO_ANIMATION) {
        if (CompletesUnanimatedAtOnce() || !hasClearEntrance) {
            TriggerTransitionComplete();
        }
        if (hasClearEntrance) {
            // Shown from its end elsewhere, where that end still reports it.
            transitionAnimator->Play(TRANSITION_IN_CLEAR, ANIM_LAYER, CompletesUnanimatedAtOnce() ? 0 : 1);
        }
        return;
    }
    const bool unanimated = animName == TRANSITION_OUT_NO_ANIMATION;
    const QString state = unanimated ? TRANSITION_OUT_CLEAR : animName;
    if (!transitionAnimator || !transitionAnimator->HasState(state)) {
        // Nothing would ever report the end, and whoever waits for it would wait for good.
        TriggerTransitionComplete();
        return;
    }
    // Under the cover the move starts at its end, so that the screen behind is ready sooner; the end is
    // still reported, from the next frame.
    transitionAnimator->Play(state, ANIM_LAYER, unanimated || UnderFullScreenCover() ? 1 : 0);
}

void TransitionLayoutContainer::TriggerTransitionComplete() {
    TriggerTransitionInTheMiddle(TRANSITION_IN_THE_MIDDLE_TRIGGER);
    if (const auto complete = std::exchange(transitionCompleteEvent, {})) {
        complete();
    }
}

void TransitionLayoutContainer::TriggerTransitionInTheMiddle(const QString& /*parameter*/) {
    if (const auto middle = std::exchange(transitionInTheMiddleEvent, {})) {
        middle();
    }
}

} // namespace Vexlin
