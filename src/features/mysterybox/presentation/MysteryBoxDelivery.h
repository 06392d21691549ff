#pragma once

#include "engine/tasks/Task.h"
#include "features/mysterybox/data/MysteryBoxService.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::MysteryBox {

/// Hands over what a claimed box held: announces the claim, plays the box's own celebration and updates the
/// signed-in profile. Every place that claims a box delivers it so.
Task<> DeliverClaimedBox(std::shared_ptr<Redemption::RedemptionResponse> response);

/// Claims the box under the full-screen loading screen and, once the server has granted it, delivers it and
/// announces when the next one comes. It runs to the end even when the screen that asked has closed
/// meanwhile, so a box that the server granted always reaches the profile; that screen then only puts its
/// own cards right.
Task<MysteryBoxService::ClaimResult> ClaimAndDeliverBox(LoadingOptions overlay);

} // namespace Vexlin::MysteryBox
