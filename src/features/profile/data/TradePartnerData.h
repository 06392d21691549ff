#pragma once

#include "features/profile/data/ProfileData.h"

namespace Vexlin::Profile {

/// A collector who can trade a wanted card, as the partner search answers it.
struct TradePartnerData {
    RECORD(TradePartnerData);
    FIELD(ProfileData, Profile, "profile");
    FIELD(bool, isFriend, "friend");
    /// How many copies of each card the collector can give.
    FIELD(std::optional<StringMap<int>>, CollectibleWithCount, "ownership_info");
};

using TradePartnerDataPtr = std::shared_ptr<const TradePartnerData>;

} // namespace Vexlin::Profile
