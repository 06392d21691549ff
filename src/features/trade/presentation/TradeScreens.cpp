#include "features/trade/presentation/TradeScreens.h"

#include "core/config/FeatureStateSettings.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Trade {

LayoutTemplateDataPtr TradeScreens::GetTradeLayoutData(int startingTab) {
    const auto profiles = Profile::ProfileManager::Instance();
    return LayoutDefinitions::GetTradeLayoutData(startingTab,
                                                 profiles ? Value(profiles->ProfileId()) : Value());
}

LayoutTemplateDataPtr TradeScreens::GetTradeScreen() {
    const bool hasFeed =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_FEED) != FeatureState::Off;
    return GetTradeLayoutData(hasFeed ? 1 : 0);
}

LayoutTemplateDataPtr TradeScreens::GetTradeFeedScreen() {
    return GetTradeLayoutData(0);
}

LayoutTemplateDataPtr TradeScreens::GetTradeListScreen() {
    return GetTradeLayoutData(2);
}

} // namespace Vexlin::Trade
