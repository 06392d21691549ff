#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/arcade/business/ArcadeManager.h"

namespace Vexlin {
namespace {

using Arcade::ArcadeManager;

/// The spin badge goes stale with every change of tickets or energy; it is followed from its first count on.
void FollowTickets(ArcadeManager& arcade) {
    static const ArcadeManager* followed = nullptr;
    const auto activity = Activity::ActivityManager::Instance();
    if (!activity || followed == &arcade) {
        return;
    }
    followed = &arcade;
    arcade.ticketsUpdated.Add(activity.Get(),
                              [activity] { activity->SetActivityChanged(ActivityType::Spin); });
}

Task<std::optional<int>> AvailablePlays(bool refresh, CancellationToken /*token*/) {
    const auto arcade = ArcadeManager::Instance();
    if (!arcade) {
        co_return std::nullopt;
    }
    FollowTickets(*arcade);
    co_return co_await arcade->NumberOfPlaysAvailableAsync(refresh);
}

const Wiring arcade([] {
    Activity::ActivityManager::SetCountSource(ActivityType::Spin, AvailablePlays);
    Ads::AdUnitsProvider::ArcadeEnergyAcquired = [](int /*amount*/) {
        if (const auto arcade = ArcadeManager::Instance()) {
            arcade->arcadeEnergyAcquired.Raise();
        }
    };
});

} // namespace
} // namespace Vexlin
