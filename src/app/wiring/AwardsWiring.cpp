/*
 * Supplies the activity manager with the number behind the awards badge, looking up the awards
 * manager anew for each count instead of holding on to it.
 */
#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/awards/business/AwardsManager.h"

namespace Vexlin {
namespace {

using Awards::AwardsManager;

/// The awards badge counts the user's claimable awards.
Task<std::optional<int>> ClaimableAwardCount(bool refresh, CancellationToken) {
    // No manager means no count at all, which the caller can tell apart from a count of zero.
    if (!AwardsManager::Instance()) {
        co_return std::nullopt;
    }
    co_return co_await AwardsManager::Instance()->FetchNumClaimableCountOnly(refresh);
}

const Wiring awards([] {
    Activity::ActivityManager::SetCountSource(ActivityType::Awards, ClaimableAwardCount);
});

} // namespace
} // namespace Vexlin
