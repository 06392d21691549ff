/*
 * Posts a placement name with its proof of view to the back end and converts the answer into the
 * RewardPlacement that the ad networks report.
 */
#include "features/ads/data/AdRewardService.h"

#include "core/network/Drovel.h"
#include "core/network/records/Request.h"

namespace Vexlin::Ads {
namespace {

struct ClaimRequest : Request {
    RECORD(ClaimRequest, Request);
    FIELD(QString, PlacementName, "placement_name");
    FIELD(AdViewProof, Proof, "proof");
};

struct ClaimedReward {
    RECORD(ClaimedReward);
    FIELD(QString, PlacementName, "placement_name");
    FIELD(QString, RewardName, "reward_name");
    FIELD(int, RewardAmount, "reward_amount");
};

} // namespace

Task<std::optional<RewardPlacement>> AdRewardService::Claim(QString placementName, AdViewProof proof) {
    ClaimRequest request;
    request.PlacementName = placementName;
    request.Proof = std::move(proof);
    const auto result = co_await Drovel::Post<ClaimedReward>(CLAIM_ENDPOINT, request);
    // A failed call and a successful one without data look the same to the caller. Past this check
    // the data can be dereferenced.
    if (!result || !result.Data) {
        co_return std::nullopt;
    }
    // Name and amount come from the back end's answer, not from what the caller asked for.
    co_return RewardPlacement{result.Data->PlacementName, result.Data->RewardName, result.Data->RewardAmount};
}

} // namespace Vexlin::Ads
