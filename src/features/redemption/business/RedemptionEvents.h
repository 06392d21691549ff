#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "features/customization/data/CustomizationData.h"
#include "features/trophies/business/TrophyModel.h"

namespace Vexlin::Redemption {

/// After every delivered claim, once its celebration has ended. It is delivered both as itself and as the
/// cards' part of it, which the card caches listen to.
struct RedemptionAcquiredEvent : Collectibles::RedemptionAcquiredEvent {
    /// The user's customization record after the claim; absent when the answer had none.
    std::optional<Customization::CustomizationData> CustomizationData;
    QList<Trophies::TrophyModelPtr> TrophyModels;
};

} // namespace Vexlin::Redemption
