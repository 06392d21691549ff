/*
 * Loads claimable awards into the carousel and loads them again after a claim. Refresh gives the
 * carousel a callback to OnClaimed, and OnClaimed starts Refresh, which wires the next round.
 */
#include "features/awards/presentation/ClaimableAwardsPanel.h"

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "features/awards/business/AwardsManager.h"
#include "features/awards/presentation/AwardsController.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Awards {

Task<> ClaimableAwardsPanel::Refresh() {
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
    }
    // Without a manager the list is empty, which hides the carousel and still raises OnRefresh.
    const QList<AwardModelPtr> awards =
        AwardsManager::Instance() ? co_await AwardsManager::Instance()->GetClaimableAwards(maxAwardCount)
                                  : QList<AwardModelPtr>();
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    awardsController->Initialize(awards, OwnedCallback<>(this, [this] { OnClaimed(); }), true, false);
    OnRefresh.Raise(awards);
}

void ClaimableAwardsPanel::Init(QList<AwardModelPtr> awards, std::function<void()> onClaimedCb,
                                bool trackClaimOrigin) {
    // A callback from the caller takes the place of OnClaimed, so a claim then runs that callback
    // and not the refetch.
    awardsController->Initialize(awards,
                                 onClaimedCb ? OwnedCallback<>(this, std::move(onClaimedCb))
                                             : OwnedCallback<>(this, [this] { OnClaimed(); }),
                                 true, trackClaimOrigin);
    OnRefresh.Raise(awards);
}

void ClaimableAwardsPanel::OnClaimed() {
    // Not awaited, so OnClaim can be raised while the new list is still loading.
    Refresh();
    OnClaim.Raise();
}

} // namespace Vexlin::Awards
