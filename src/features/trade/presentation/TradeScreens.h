#pragma once

#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/presentation/ProfilePorts.h"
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
    /// Another collector's card lists, on one of them or on both.
    static LayoutTemplateDataPtr GetOtherUserCardListScreen(const Profile::ProfileViewModel& profile,
                                                            std::optional<Profile::ListSectionType> listType,
                                                            DisplayMode displayMode);
};

} // namespace Vexlin::Trade
