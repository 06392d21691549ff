#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Counts what a profile did towards the tasks of its running missions: each unclaimed mission of the running
/// period whose task tracks `trackedType` (and, where the task names items, one of `ids`) rises by `amount`.
/// The kinds are the missions' own words ("pack_open", "collectible", "card_fusion", "trade_sent"...).
void CountQuestActivity(Call& call, const QString& profileId, const QString& trackedType,
                        const QStringList& ids = {}, int amount = 1);

} // namespace Vexlin::Sandbox
