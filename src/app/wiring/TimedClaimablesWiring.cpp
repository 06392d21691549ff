#include "app/wiring/Wiring.h"
#include "features/profile/presentation/bar/UserProfileBar.h"
#include "features/timedclaimables/business/TimedClaimableManager.h"

namespace Vexlin {
namespace {

using TimedClaimables::TimedClaimableManager;

/// What the coin button's sheet counts down to: none when the current reward can be claimed now.
Task<std::optional<TimeSpan>> TimeUntilNextClaim() {
    const auto manager = TimedClaimableManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    const TimedClaimables::TimedClaimablePtr current = co_await manager->FetchCurrentTimedClaimableAsync();
    if (!current || current->IsClaimable()) {
        co_return std::nullopt;
    }
    co_return current->TimeUntilNextClaim();
}

const Wiring timedClaimables([] { Profile::UserProfileBar::FetchTimeUntilNextClaim = TimeUntilNextClaim; });

} // namespace
} // namespace Vexlin
