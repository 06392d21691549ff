/*
 * Ties the arcade to the activity badges, the toasters, the ads and the prize wheel link. Play
 * counts are pulled by the activity manager through a count source, and the first such count also
 * subscribes to ticket changes, which from then on mark the spin badge as changed. Input blocking
 * travels the other way, as a global event that hides or shows toasters.
 */
#include "app/wiring/Wiring.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/activity/business/ActivityManager.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/ArcadeEvents.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/toasters/ToasterManager.h"

namespace Vexlin {
namespace {

using Arcade::ArcadeManager;

/// The spin badge goes stale with every change of tickets or energy; it is followed from its first count on.
void FollowTickets(ArcadeManager& arcade) {
    // Remembers which manager is subscribed, so that repeated counts don't add the handler again;
    // a different manager gets its own. It is set only once an activity manager exists, so a count
    // that comes too early leaves the next one to subscribe.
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
        // Empty means that the count is unknown, which is not the same as zero plays.
        co_return std::nullopt;
    }
    FollowTickets(*arcade);
    co_return co_await arcade->NumberOfPlaysAvailableAsync(refresh);
}

/// "wheel" opens the arcade.
Task<bool> OpenWheel(QStringList /*args*/, bool clearStack) {
    co_await Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, LayoutDefinitions::GetArcadeScreen(), {.clearStack = clearStack});
    co_return true;
}

/// Live-event toasters stay hidden while the arcade blocks input.
void FollowBlocker(const Arcade::ArcadeToggleInputBlocker& event) {
    const Ref<ToasterManager> toasters = ToasterManager::Instance();
    if (!toasters) {
        return;
    }
    // Each blocking event adds one Hidden and each unblocking event takes one back, so the sender
    // must raise them in pairs.
    if (event.IsBlocking) {
        toasters->IncrementState(ToasterManager::State::Hidden);
    } else {
        toasters->DecrementState(ToasterManager::State::Hidden);
    }
}

const Wiring arcade([] {
    DeepLinkRoutes::SetAction(DeepLinkConstants::PRIZEWHEEL, OpenWheel);
    GlobalEventDispatcher::Dispatcher().AddListener<Arcade::ArcadeToggleInputBlocker>(Lifetime::Forever(),
                                                                                      &FollowBlocker);
    // The claim badge counts the same plays as the spin badge.
    Activity::ActivityManager::SetCountSource(ActivityType::Spin, AvailablePlays);
    Activity::ActivityManager::SetCountSource(ActivityType::Claim, AvailablePlays);
    Ads::AdUnitsProvider::ArcadeEnergyAcquired = [](int /*amount*/) {
        if (const auto arcade = ArcadeManager::Instance()) {
            arcade->arcadeEnergyAcquired.Raise();
        }
    };
});

} // namespace
} // namespace Vexlin
