/*
 * Joins the ads feature to start-up, the store, the reward celebration and deep links. One set of
 * assignments fills the ports, and the functions above it do the work when a port or an ads link
 * is used. A link passes through an asynchronous step that makes sure a screen is loaded, then
 * through a plain dispatcher that picks the video, menu, placement or offer from the first
 * argument. The boolean that comes back says whether the link was taken, not whether an ad was
 * watched.
 */
#include "app/wiring/Wiring.h"
#include "core/config/ConfigManager.h"
#include "core/startup/StartupPorts.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/ads/business/UnityAdService.h"
#include "features/ads/data/LocalAdNetwork.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/store/business/StorePromotions.h"
#include "features/store/presentation/storefront/StoreController.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

#include <limits>

namespace Vexlin {
namespace {

using Ads::AdUnitsProvider;
using Ads::UnityAdService;

// Ad units are set up only for a signed-in user: with no current profile, or a guest's, the call
// does nothing.
void InitializeAdUnits() {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    if (profile && !profile->IsGuest()) {
        AdUnitsProvider::Initialize();
    }
}

// Clamps before narrowing, so that a large 64-bit amount can't wrap: -5 becomes 0, and 3000000000
// becomes 2147483647.
int Amount(qint64 amount) {
    return int(std::clamp<qint64>(amount, 0, std::numeric_limits<int>::max()));
}

/// What a watched video earned, shown as the common reward celebration.
Task<> CelebrateReward(qint64 coins, qint64 gems) {
    using Redemption::RedemptionCelebrationData;
    const Ref<Redemption::RedemptionCelebrationManager> celebrations =
        Redemption::RedemptionCelebrationManager::Instance();
    // Without a celebration manager the task completes normally and shows nothing; the reward
    // itself is not handled here.
    if (!celebrations) {
        co_return;
    }
    co_await celebrations->PlayAsync(std::make_shared<RedemptionCelebrationData>(
        Amount(coins), Amount(gems), 0, 0, std::nullopt, nullptr));
}

bool UsesEngineVideos() {
    return ConfigManager::Get(ConfigSection::Ads, "useUnityAds", false);
}

/// The engine vendor's video for "coins" or "gems"; false for anything else.
bool PlayEngineVideo(const QString& currency) {
    // A known currency counts as handled even with no ad service, so the result tells only that
    // the name was recognised.
    const auto engineAds = UnityAdService::Instance();
    if (currency == UnityAdService::AD_TYPE_COINS) {
        if (engineAds) {
            engineAds->ShowCoinsVideo();
        }
        return true;
    }
    if (currency == UnityAdService::AD_TYPE_GEMS) {
        if (engineAds) {
            engineAds->ShowGemsVideo();
        }
        return true;
    }
    return false;
}

/// "ads:<what>[:...]" starts one way of earning currency over the current screen.
bool HandleAdsDeepLink(const QStringList& args) {
    // The list must not be empty here; HandleAdsDeepLinkAsync checks that before either of its
    // calls.
    const QString& what = args.first();
    if (what == "coins_video") {
        return PlayEngineVideo(UnityAdService::AD_TYPE_COINS);
    }
    if (what == "gems_video") {
        return PlayEngineVideo(UnityAdService::AD_TYPE_GEMS);
    }
    if (what == "menu") {
        Store::StoreController::ShowFreeCoinsMenu();
        return true;
    }
    if (what == "ad_placement") {
        // Both placement arguments are required: "ads:ad_placement:a:b" gives three entries and
        // goes on, while "ads:ad_placement:a" gives two and is refused before args[2] is read.
        if (args.size() < 3) {
            return false;
        }
        if (const auto engineAds = UnityAdService::Instance()) {
            engineAds->ShowPlacement(args[1], args[2]);
        }
        return true;
    }
    if (what == "video") {
        if (UsesEngineVideos()) {
            // Unlike the coins_video and gems_video links, this one is refused when there is no ad
            // service. value(1) gives an empty string when the currency is left out, where
            // indexing would go out of range.
            return UnityAdService::Instance() && PlayEngineVideo(args.value(1));
        }
        Store::StorePromotions::AdvertiseWithVideos();
        return true;
    }
    if (what == "watch_to_earn") {
        Store::StorePromotions::AdvertiseWithVideos();
        return true;
    }
    if (what == "app_downloads_offer") {
        Store::StorePromotions::AdvertiseWithAppDownloads();
        return true;
    }
    return false;
}

/// An ad needs a screen under it: from a cold start the link opens home first and starts once home is up.
Task<bool> HandleAdsDeepLinkAsync(QStringList args, bool /*clearStack*/) {
    if (args.isEmpty()) {
        co_return false;
    }
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (navigation && navigation->AnyValidSceneLoaded()) {
        co_return HandleAdsDeepLink(args);
    }
    // Only the callback holds the source. Home may never come up (navigation refused it): the callback then
    // goes unrun, its source with it, the task is cancelled and nothing was started.
    Task<bool> started;
    {
        // The inner block ends this local copy before the wait below. If it lived on, a dropped
        // callback would not cancel the task, and the wait would never end.
        const TaskCompletionSource<bool> source;
        started = source.GetTask();
        ScreenCallback onHome(Lifetime::Forever(), [source, args](const Ref<SceneObject>&) {
            source.TrySetResult(HandleAdsDeepLink(args));
        });
        co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                                 LayoutDefinitions::GetHomeScreen(),
                                                 {.callback = std::move(onHome), .clearStack = true});
    }
    try {
        co_return co_await started;
    } catch (const OperationCancelled&) {
        co_return false;
    }
}

const Wiring ads([] {
    // Videos, offers and the ad service share this one object, and the shared pointers keep it
    // alive after this function returns.
    const auto network = std::make_shared<Ads::LocalAdNetwork>();
    AdUnitsProvider::VideoNetwork = network;
    AdUnitsProvider::OfferNetwork = network;
    Ads::UnityAdService::Service = network;
    StartupPorts::InitializeAdUnits = InitializeAdUnits;
    AdUnitsProvider::ShowRedemptionCelebration = CelebrateReward;
    AdUnitsProvider::OpenFreeCoinsMenu = &Store::StoreController::ShowFreeCoinsMenu;
    DeepLinkRoutes::SetAction(DeepLinkConstants::ADS, HandleAdsDeepLinkAsync);
});

} // namespace
} // namespace Vexlin
