/*
 * Relays button clicks as events and drives the overlay's animation and loading screen; the skip
 * button and the continue tap raise the same OnSkip, so a listener can't tell them apart.
 */
#include "features/redemption/presentation/celebration/RedemptionCelebrationView.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Redemption {

void RedemptionCelebrationView::Awake() {
    skipButton->Clicked.Add(this, [this] { OnSkip.Raise(); });
    exitButton->Clicked.Add(this, [this] { OnExit.Raise(); });
    continueButton->Clicked.Add(this, [this] { OnSkip.Raise(); });
}

void RedemptionCelebrationView::SetVisible(bool visible) {
    if (visibilityAnimator) {
        visibilityAnimator->SetTrigger(visible ? isVisibleTrigger : notVisibleTrigger);
    }
}

// Affects the skip button alone: the continue button stays wired to OnSkip and can still raise it.
void RedemptionCelebrationView::EnableSkip(bool enable) {
    skipButton->SetActive(enable);
}

void RedemptionCelebrationView::ShowLoading(bool show) {
    if (!loadingScreen) {
        return;
    }
    if (show) {
        loadingScreen->Show(true);
    } else {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin::Redemption
