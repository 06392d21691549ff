#pragma once

#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/trade/presentation/start/TradeController.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin::Trade {

/// The screens of trading that other features and the trade screens themselves open.
struct TradeScreens {
    /// The trades list, on the tab after the feed when there is one.
    static LayoutTemplateDataPtr GetTradeScreen();
    static LayoutTemplateDataPtr GetTradeFeedScreen();
    /// The user's own wish and trade lists.
    static LayoutTemplateDataPtr GetTradeListScreen();
    static LayoutTemplateDataPtr GetTradeLayoutData(int startingTab);
    /// The screen that starts a trade in `mode`. Without a title key it reads "Back" for an open trade and
    /// names the blind trade for a blind one; an empty key keeps the row's title.
    static LayoutTemplateDataPtr GetTradeScreen(TradeMode mode, const Value& initializationData,
                                                DisplayMode displayMode,
                                                const std::optional<QString>& titleKeyOverride,
                                                bool showBackButton);
    /// Another collector's card lists, on one of them or on both.
    static LayoutTemplateDataPtr GetOtherUserCardListScreen(const Profile::ProfileViewModel& profile,
                                                            std::optional<Profile::ListSectionType> listType,
                                                            DisplayMode displayMode);
};

} // namespace Vexlin::Trade
