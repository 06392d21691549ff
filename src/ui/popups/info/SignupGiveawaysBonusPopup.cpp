#include "ui/popups/info/SignupGiveawaysBonusPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/Button.h"

namespace Vexlin {

void SignupGiveawaysBonusPopup::Awake() {
    AnalyticsManager::TrackRegistrationEvent("registration.signup_bonus_popup.viewed");
    claimButton->Clicked.Add(this, &SignupGiveawaysBonusPopup::OnClaim);
}

// A popup cleared without a claim (by maintenance or a sign-out) answers too, so that nobody waits for it
// for ever; the bonus then stays for the next offer.
void SignupGiveawaysBonusPopup::OnDestroy() {
    waitForClaimTask.TrySetResult(false);
}

void SignupGiveawaysBonusPopup::OnClaim() {
    AnalyticsManager::TrackRegistrationEvent("registration.signup_bonus_popup.claimed");
    AnalyticsManager::TrackFTUECompleted();
    waitForClaimTask.TrySetResult(true);
}

} // namespace Vexlin
