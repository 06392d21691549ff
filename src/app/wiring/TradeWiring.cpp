/*
 * Connects trading to the profile pages, the activity counts, the feature screens and two deep
 * links. Counts and partner lists are fetched through the trade manager and come back as no value
 * when it does not exist. Everything else builds a screen at the moment of the call and hands it
 * to the navigator for the middle of the main layout.
 */
#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Trade::TradeManager;

// No value, unlike zero, says that the count is unknown. The token is not used, so cancelling it
// does not stop the request here.
Task<std::optional<int>> PendingTradeCount(bool refresh, CancellationToken /*token*/) {
    const auto trades = TradeManager::Instance();
    if (!trades) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return trades->GetTradeCountAsync(refresh);
}

/// The partner list of a wanted card pages the trading service's partners.
Task<std::optional<QList<Profile::TradePartnerData>>> PartnerListings(PagedRequest request) {
    const auto trades = TradeManager::Instance();
    if (!trades) {
        co_return std::nullopt;
    }
    Trade::TradeService::TradePartnerPagedRequest partners;
    // The cast assigns just the base part, so the paging fields come from the caller and whatever
    // the trade request adds keeps its default. A field added to PagedRequest is carried over
    // without a change here.
    static_cast<PagedRequest&>(partners) = request;
    const std::shared_ptr<Trade::TradePartnerListingData> listing =
        co_await trades->GetPartnerListingsAsync(std::move(partners));
    // A null listing and a missing manager look the same to the caller: both give no value rather
    // than an empty list.
    if (!listing) {
        co_return std::nullopt;
    }
    co_return listing->Partners;
}

// Both trade links end here. The navigation is not awaited, so true means that it was asked for
// and not that the screen is up.
Task<bool> Open(LayoutTemplateDataPtr screen, bool clearStack) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, std::move(screen),
                                    {.clearStack = clearStack});
    return Task<bool>::Completed(true);
}

/// A new trade offered to another collector from their profile page.
void OpenTradeWith(const Profile::ProfileModelPtr& partner) {
    const auto profiles = Profile::ProfileManager::Instance();
    // Both are needed below, the partner for its id and the profile manager for its own, so
    // without either the call does nothing.
    if (!partner || !profiles) {
        return;
    }
    // The trade starts with both sides empty. The partner's id goes before the id from the profile
    // manager, and swapping them would turn the trade around.
    auto info = std::make_shared<Trade::ModifiableTradeInfo>(
        Trade::TradeSide(), Trade::TradeSide(), partner->Id(), profiles->ProfileId(), partner,
        Trade::TradeTargetType::Targeted, false, nullptr);
    const auto model = std::make_shared<Trade::TradeModel>(info);
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetUserTradeDetailScreen(
            std::make_shared<Trade::TradeDetailInitializationData>(model, false, std::nullopt, true),
            std::make_shared<const Profile::ProfileViewModel>(partner.get())));
}

const Wiring trade([] {
    FeatureScreens::Trade = [] { return Trade::TradeScreens::GetTradeScreen(); };
    Profile::ProfilePorts::OpenCardList = [](const Profile::ProfileViewModel& profile,
                                             std::optional<Profile::ListSectionType> section) {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            Trade::TradeScreens::GetOtherUserCardListScreen(profile, section, DisplayMode::Full));
    };
    // Link arguments are ignored, and the screen is built when the link is followed, not when the
    // wiring runs.
    DeepLinkRoutes::SetAction(DeepLinkConstants::TRADE, [](QStringList, bool clearStack) {
        return Open(Trade::TradeScreens::GetTradeScreen(), clearStack);
    });
    DeepLinkRoutes::SetAction(DeepLinkConstants::TRADEFEED, [](QStringList, bool clearStack) {
        return Open(Trade::TradeScreens::GetTradeFeedScreen(), clearStack);
    });
    Activity::ActivityManager::SetCountSource(ActivityType::Trade, PendingTradeCount);
    Profile::ProfilePorts::GetPartnerListings = PartnerListings;
    Profile::ProfilePorts::OpenTradeWith = OpenTradeWith;
});

} // namespace
} // namespace Vexlin
