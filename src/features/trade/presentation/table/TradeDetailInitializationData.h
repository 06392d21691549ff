#pragma once

#include "engine/records/Value.h"
#include "features/trade/business/TradeModel.h"

namespace Vexlin::Trade {

/// How a screen opens the trade table: the trade, where to go once it is sent, a feed post to show under
/// the comments, and whether the open/bulk choice may show.
class TradeDetailInitializationData : public ValueObject {
public:
    TradeDetailInitializationData(TradeModelPtr trade, bool navigateBackToMainTradeScreenWhenTradeComplete,
                                  std::optional<TradeCommentData> postComment, bool showTradingMenu)
        : TradeModel(std::move(trade)),
          NavigateBackToMainTradeScreenWhenTradeComplete(navigateBackToMainTradeScreenWhenTradeComplete),
          PostComment(std::move(postComment)), ShowTradingMenu(showTradingMenu) {}

    TradeModelPtr TradeModel;
    /// True: a sent or updated trade leads to the trades screen with a cleared back stack; false: back one
    /// screen.
    bool NavigateBackToMainTradeScreenWhenTradeComplete = false;
    std::optional<TradeCommentData> PostComment;
    bool ShowTradingMenu = true;
};

} // namespace Vexlin::Trade
