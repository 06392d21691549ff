#pragma once

#include "engine/records/Record.h"
#include "engine/tasks/Task.h"
#include "platform/ads/AdNetworks.h"

#include <optional>

namespace Vexlin::Ads {

/// What an ad network hands over for a completed view: signed with the network's key, which the back end
/// shares, for one placement and one user. Each view earns once.
struct AdViewProof {
    RECORD(AdViewProof);
    FIELD(QString, ViewId, "view_id");
    FIELD(QString, PlacementName, "placement_name");
    FIELD(QString, UserId, "user_id");
    FIELD(QString, Signature, "signature");
};

/// Asks the back end to credit what a placement earned, as an ad network's own server does once a video
/// has been watched or an offer completed. Absent when the back end refused.
class AdRewardService {
public:
    static constexpr auto CLAIM_ENDPOINT = "ads://rewards/claim";

    static Task<std::optional<RewardPlacement>> Claim(QString placementName, AdViewProof proof);
};

} // namespace Vexlin::Ads
