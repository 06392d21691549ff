/*
 * Drives the toaster area and its clear button through animator triggers, and decides whether the
 * area takes input. SetState picks both from the state, while the clear button has its own
 * animator and is moved separately.
 */
#include "ui/toasters/ToasterView.h"

#include "engine/animation/Animator.h"
#include "engine/geometry/CanvasGroup.h"
#include "ui/design/components/ButtonPresenter.h"

#include <stdexcept>

namespace Vexlin {

void ToasterView::Awake() {
    clearAllButton->OnClick.Add(this, &ToasterView::HandleClearAll);
}

void ToasterView::SetState(ToasterStates::State state) {
    QString trigger;
    bool interactive = false;
    switch (state) {
    case ToasterStates::State::Hidden:
        trigger = hideTrigger;
        break;
    case ToasterStates::State::Paused:
        // Paused toasters stay on screen but take no input. Sharing the trigger with Active means
        // that pausing and resuming do not replay the animation.
        trigger = showTrigger;
        break;
    case ToasterStates::State::Active:
        trigger = showTrigger;
        interactive = true;
        break;
    default:
        throw std::invalid_argument("state");
    }
    canvasGroup->SetInteractable(interactive);
    canvasGroup->SetBlocksRaycasts(interactive);
    // The canvas group is set on every call, but the trigger fires only when it differs from the
    // last one.
    if (trigger != currentTrigger) {
        currentTrigger = trigger;
        Fire(animator, trigger);
    }
}

void ToasterView::ShowClearAll() {
    Fire(clearAllAnimator, showTrigger);
}

void ToasterView::HideClearAll(bool immediate) {
    Fire(clearAllAnimator, immediate ? hideImmediateTrigger : hideTrigger);
}

// Switches the area at once, without the animator, and leaves currentTrigger as it was.
void ToasterView::SetActive(bool isActive) {
    canvasGroup->SetAlpha(isActive ? 1 : 0);
    canvasGroup->SetInteractable(isActive);
    canvasGroup->SetBlocksRaycasts(isActive);
}

void ToasterView::HandleClearAll() {
    if (OnClearAll) {
        OnClearAll();
    }
}

void ToasterView::Fire(const Ref<Animator>& target, const QString& trigger) const {
    if (target && !trigger.isEmpty()) {
        target->SetTrigger(trigger);
    }
}

} // namespace Vexlin
