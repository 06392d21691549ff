#pragma once

#include "engine/tasks/Task.h"
#include "features/contests/data/ContestResultCodes.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "ui/popups/PopupCallback.h"

#include <functional>

namespace Vexlin::Contests {

class ContestsControllerBase;

/// What the two screens that claim contest rewards share.
namespace ContestClaims {

/// The reload after a successful claim; one that brought a reward refreshes the profile beside it.
Task<> ReloadAfterClaim(std::shared_ptr<const Redemption::RedemptionResponseData> redemption,
                        std::function<Task<bool>()> reload);

/// Celebrates a claim's rewards in the contest theme, then refreshes the experience when the claim carried
/// some. It belongs to no screen, so leaving the screen does not cut it short.
Task<> HandleOnClaimed(std::shared_ptr<const Redemption::RedemptionResponseData> redemption);

/// The popup of a refused claim; `onAlreadyClaimedClose` runs when the popup of a claimed reward closes.
void ShowClaimError(ContestsControllerBase& screen, ClaimRewardResultCode code, const QString& error,
                    PopupCallback onAlreadyClaimedClose);

} // namespace ContestClaims
} // namespace Vexlin::Contests
