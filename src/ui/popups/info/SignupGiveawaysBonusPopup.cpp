#include "ui/popups/info/SignupGiveawaysBonusPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/Button.h"

namespace Vexlin {

void SignupGiveawaysBonusPopup::Awake() {
    AnalyticsManager::TrackRegistrationEvent("registration.signup_bonus_popup.viewed");
    if (claimButton) {
        claimButton->Clicked.Add(this, &SignupGiveawaysBonusPopup::OnClaim);
    }
}

void SignupGiveawaysBonusPopup::OnClaim() {
    AnalyticsManager::TrackRegistrationEvent("registration.signup_bonus_popup.claimed");
    AnalyticsManager::TrackFTUECompleted();
    waitForClaimTask.TrySetResult(true);
}

} // namespace Vexlin
