#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Counts what a profile did towards the requirements of its running campaign tiers, beside `Grant`: the
/// requirements that track `trackedType` (and, for a specific counter, one of `ids`) rise by `amount`; an
/// objective whose requirements are all met becomes claimable; a negative one that reaches its count fails
/// its tier and journey. The profile's sockets hear of each requirement started or completed.
/// The missions of the profile count the same activity under their own words.
///
/// The kinds are the campaigns' own words: "pack", "collectible", "product", "mystery_box", "arcade",
/// "trade_sent", "trade_accepted", "parallel", "fusion_upgrade", "fusion_burn", "set_token_earned",
/// "trophy" and "contest".
void CountCampaignActivity(Call& call, const QString& profileId, const QString& trackedType,
                           const QStringList& ids = {}, int amount = 1);

} // namespace Vexlin::Sandbox
