#pragma once

#include "engine/tasks/Task.h"
#include "features/redemption/data/RedemptionResponseData.h"

namespace Vexlin::MysteryBox {

/// Hands over what a claimed box held: announces the claim, plays the box's own celebration and updates the
/// signed-in profile. Every place that claims a box delivers it so.
Task<> DeliverClaimedBox(std::shared_ptr<Redemption::RedemptionResponse> response);

} // namespace Vexlin::MysteryBox
