#pragma once

#include "engine/tasks/Task.h"
#include "platform/ads/AdNetworks.h"

#include <optional>

namespace Vexlin::Ads {

/// Asks the back end to credit what a placement earned, as an ad network's own server does once a video
/// has been watched or an offer completed. Absent when the back end refused.
class AdRewardService {
public:
    static constexpr auto CLAIM_ENDPOINT = "ads://rewards/claim";

    static Task<std::optional<RewardPlacement>> Claim(QString placementName);
};

} // namespace Vexlin::Ads
