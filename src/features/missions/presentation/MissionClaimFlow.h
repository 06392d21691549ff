#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Task.h"
#include "features/missions/data/Mission.h"

namespace Vexlin::Missions {

/// The claim of a completed mission as every mission list runs it: the claim and its celebration, then the
/// badge and the list fetched again; a mission claimed already, or a failure, says so in a popup whose
/// confirmation fetches the list again with its overlay.
class MissionClaimFlow {
public:
    /// `refresh(showLoading)` fetches the list again; `owner` names the list in the log.
    static Task<> Claim(MissionPtr mission, QString owner, OwnedCallback<bool> refresh);
};

} // namespace Vexlin::Missions
