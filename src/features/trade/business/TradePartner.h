#pragma once

#include "engine/records/OrderedMap.h"
#include "features/profile/business/ProfileModel.h"

#include <optional>

namespace Vexlin::Trade {

/// A collector who could trade, with the copies they hold of each card asked about.
class TradePartner {
public:
    Profile::ProfileModelPtr Profile;
    /// Card id to the copies held.
    std::optional<StringMap<int>> CollectibleWithCount;

    /// Every copy held of the cards asked about; 0 without a count.
    int GetCollectiblesCount() const {
        int total = 0;
        if (CollectibleWithCount) {
            for (const auto& [collectibleId, copies] : *CollectibleWithCount) {
                total += copies;
            }
        }
        return total;
    }
};

} // namespace Vexlin::Trade
