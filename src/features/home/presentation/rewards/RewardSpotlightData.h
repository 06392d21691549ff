#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Task.h"
#include "features/home/business/IRewardSpotlightData.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "features/timedclaimables/business/TimedClaimable.h"

#include <functional>

namespace Vexlin::Home {

/// One card of home's free-rewards module: which reward it shows and what its buttons do.
struct RewardSpotlightData : FeatureSpotlightData {
    enum class Type { MysteryBox = 0, TimedClaimable = 1 };

    explicit RewardSpotlightData(Type type) : RewardType(type) {}

    /// The name that configuration keys use, as in "AllowDetailsMysteryBox".
    static QString TypeName(Type type) { return type == Type::MysteryBox ? "MysteryBox" : "TimedClaimable"; }

    Type RewardType;
    OwnedCallback<> OnClaim;
    OwnedCallback<> OnView;
    /// Where the title, claimability and claim time come from; filled by the card when it shows the record.
    mutable std::shared_ptr<const IRewardSpotlightData> spotlightData;
};

/// The free mystery box, claimable from `NextClaimableTime` on.
struct MysteryBoxRewardSpotlightData : RewardSpotlightData, IRewardSpotlightData {
    explicit MysteryBoxRewardSpotlightData(DateTime next)
        : RewardSpotlightData(Type::MysteryBox), NextClaimableTime(next) {}

    QString GetSpotlightTitle() const override;
    bool GetSpotlightIsClaimable() const override;
    DateTime GetSpotlightClaimableTime() const override { return NextClaimableTime; }

    DateTime NextClaimableTime;
};

/// The current timed reward, which the card waits for.
struct TimedClaimableRewardSpotlightData : RewardSpotlightData {
    explicit TimedClaimableRewardSpotlightData(Task<TimedClaimables::TimedClaimablePtr> pending)
        : RewardSpotlightData(Type::TimedClaimable), Data(std::move(pending)) {}

    Task<TimedClaimables::TimedClaimablePtr> Data;
};

using RewardSpotlightDataPtr = std::shared_ptr<RewardSpotlightData>;

} // namespace Vexlin::Home
