#include "sandbox/arcade/Arcade.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/security/Crypto.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

struct PlacementReward {
    const char* placement;
    const char* reward;
    int amount;
};

// What each placement of the ad networks earns; arcade energy goes to the arcade's wallet.
constexpr PlacementReward Rewards[] = {
    {"DefaultRewardedVideo", "coins", 25}, {"ArcadeEnergy", "arcade_energy", 5},
    {"watch_to_earn", "coins", 25},        {"show_offer_wall", "coins", 100},
    {"offer_wall", "coins", 100},          {"rewardedVideo_coins", "coins", 25},
    {"rewardedVideo_gems", "gems", 5},
};

constexpr int DefaultRewardsPerDay = 20;

/// How many rewards one profile may have in a UTC day: the remote configuration's Ads/maxRewardsPerDay.
int RewardsPerDay(Call& call) {
    const Object ads = call.Store("remote_config").Find("Ads").value_or(Object());
    return IntAt(ObjectAt(ads, "values"), "maxRewardsPerDay", DefaultRewardsPerDay);
}

/// The network signs each completed view, for one placement and one of its users. A proof is taken once, and
/// only from that user.
void RequireProof(Call& call, const QString& placement) {
    const Object& proof = ObjectAt(call.body, "proof");
    const QString viewId = TextAt(proof, "view_id");
    const QString userId = TextAt(proof, "user_id");
    const QString signedText = viewId + '\n' + TextAt(proof, "placement_name") + '\n' + userId;
    const QByteArray expected = HmacSha256(call.world.secrets.adProofKey, signedText.toUtf8()).toBase64();
    if (viewId.isEmpty() || !SecretsEqual(expected, TextAt(proof, "signature").toLatin1())) {
        throw ApiError::Forbidden("There is no proof that the ad was watched");
    }
    const Object account = Profiles(call).AccountOf(call.profileId);
    const bool isCallers = userId == call.profileId || userId.toLower() == TextAt(account, "name_key");
    if (TextAt(proof, "placement_name") != placement || !isCallers) {
        throw ApiError::Forbidden("The proof is of another placement or user");
    }
    Collection views = call.Store("ad_views");
    if (views.Find(viewId)) {
        throw ApiError::Forbidden("This view has earned its reward already");
    }
    const QString day = call.Now().date().toString(Qt::ISODate);
    const auto today = [&](const Object& view) { return TextAt(view, "day") == day; };
    if (std::ranges::count_if(views.OwnedBy(call.profileId), today) >= RewardsPerDay(call)) {
        throw ApiError(HttpStatus::TooManyRequests, "No more rewards today", HttpStatus::TooManyRequests);
    }
    views.Put(Record(
        {{"id", viewId}, {"profile_id", call.profileId}, {"placement_name", placement}, {"day", day}}));
}

/// Credits the caller with what a finished video or a completed offer earns, as the ad network's server
/// would, and says what that was.
Json Claim(Call& call) {
    const QString placement = RequiredText(call.body, "placement_name");
    RequireProof(call, placement);
    for (const PlacementReward& each : Rewards) {
        if (placement == each.placement) {
            if (QString(each.reward) == "coins" || QString(each.reward) == "gems") {
                Grant(call, call.profileId, Record({{each.reward, each.amount}}));
            } else if (QString(each.reward) == "arcade_energy") {
                CreditArcadeEnergy(call, call.profileId, each.amount);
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
