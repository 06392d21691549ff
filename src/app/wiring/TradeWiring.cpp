#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/trade/business/TradeManager.h"

namespace Vexlin {
namespace {

Task<std::optional<int>> PendingTradeCount(bool refresh, CancellationToken /*token*/) {
    const auto trades = Trade::TradeManager::Instance();
    if (!trades) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return trades->GetTradeCountAsync(refresh);
}

const Wiring trade([] { Activity::ActivityManager::SetCountSource(ActivityType::Trade, PendingTradeCount); });

} // namespace
} // namespace Vexlin
