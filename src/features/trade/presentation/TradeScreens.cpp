/*
 * Builds the layouts of the trading screens by handing start data to LayoutDefinitions; nothing is
 * kept between calls. The tabbed screens go through GetTradeLayoutData and differ in the tab
 * index, which depends on the feature states where a feature that is off takes no tab. Another
 * collector's card lists and the screen that starts a trade go to LayoutDefinitions directly.
 */
#include "features/trade/presentation/TradeScreens.h"

#include "core/config/FeatureStateSettings.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/presentation/lists/TradeWishListController.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Trade {

// Without a profile manager the id is empty. No list type is passed, so neither list is singled
// out.
LayoutTemplateDataPtr TradeScreens::GetTradeLayoutData(int startingTab) {
    const auto profiles = Profile::ProfileManager::Instance();
    const QString me = profiles ? profiles->ProfileId() : QString();
    return LayoutDefinitions::GetTradeLayoutData(
        startingTab, std::make_shared<TradeWishListInitializerData>(me, std::nullopt));
}

LayoutTemplateDataPtr
TradeScreens::GetOtherUserCardListScreen(const Profile::ProfileViewModel& profile,
                                         std::optional<Profile::ListSectionType> listType,
                                         DisplayMode displayMode) {
    // The profile is copied into shared ownership, so the layout data does not hang on the
    // caller's reference.
    return LayoutDefinitions::GetOtherUserCardListScreen(
        std::make_shared<TradeWishListInitializerData>(profile.Id, listType),
        std::make_shared<Profile::ProfileViewModel>(profile), displayMode);
}

LayoutTemplateDataPtr TradeScreens::GetTradeScreen() {
    const bool hasFeed =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_FEED) != FeatureState::Off;
    return GetTradeLayoutData(hasFeed ? 1 : 0);
}

LayoutTemplateDataPtr TradeScreens::GetTradeScreen(TradeMode mode, const Value& initializationData,
                                                   DisplayMode displayMode,
                                                   const std::optional<QString>& titleKeyOverride,
                                                   bool showBackButton) {
    // An override that is present but empty still wins, since value_or looks at presence and not
    // at content.
    const QString title =
        titleKeyOverride.value_or(mode == TradeMode::Open ? "Common/Back" : "NavMenu/BLIND_TRADE");
    return LayoutDefinitions::GetTradeScreen(initializationData, displayMode, title, showBackButton);
}

LayoutTemplateDataPtr TradeScreens::GetTradeFeedScreen() {
    return GetTradeLayoutData(0);
}

LayoutTemplateDataPtr TradeScreens::GetTradeListScreen() {
    // The lists' tab comes after the feed and the trades, each while it is not off.
    int tab = 0;
    for (const char* before :
         {FeatureStateSettings::FEATURE_KEY_FEED, FeatureStateSettings::FEATURE_KEY_TRADE}) {
        // Both features on gives tab 2, one of them off gives 1, both off gives 0.
        tab += FeatureStateSettings::GetFeatureState(before) != FeatureState::Off ? 1 : 0;
    }
    return GetTradeLayoutData(tab);
}

} // namespace Vexlin::Trade
