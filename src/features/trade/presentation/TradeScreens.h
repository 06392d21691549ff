#pragma once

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
};

} // namespace Vexlin::Trade
