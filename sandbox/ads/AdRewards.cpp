#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"

namespace Vexlin::Sandbox {
namespace {

struct PlacementReward {
    const char* placement;
    const char* reward;
    int amount;
};

// What each placement of the ad networks earns. Coins are credited here; arcade energy is the arcade's.
constexpr PlacementReward Rewards[] = {
    {"DefaultRewardedVideo", "coins", 25}, {"ArcadeEnergy", "arcade_energy", 5},
    {"watch_to_earn", "coins", 25},        {"show_offer_wall", "coins", 100},
    {"offer_wall", "coins", 100},          {"rewardedVideo_coins", "coins", 25},
    {"rewardedVideo_gems", "gems", 5},
};

/// Credits the caller with what a finished video or a completed offer earns, as the ad network's server
/// would, and says what that was.
Json Claim(Call& call) {
    const QString placement = RequiredText(call.body, "placement_name");
    for (const PlacementReward& each : Rewards) {
        if (placement == each.placement) {
            if (QString(each.reward) == "coins" || QString(each.reward) == "gems") {
                Grant(call, call.profileId, Record({{each.reward, each.amount}}));
            }
            return Record({{"placement_name", placement},
                           {"reward_name", each.reward},
                           {"reward_amount", each.amount}});
        }
    }
    throw ApiError::Invalid("No such placement");
}

const Service adRewards([](Api& api) { api.Post("ads://rewards/claim", Claim); });

} // namespace
} // namespace Vexlin::Sandbox
