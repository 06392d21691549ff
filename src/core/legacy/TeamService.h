#pragma once

#include "core/legacy/LegacyCaches.h"
#include "core/network/Service.h"

namespace Vexlin {

/// Reads a team's colour from the gateway, once a run.
class TeamService : public Service<TeamService> {
public:
    static constexpr auto TeamEndpoint = "cards/team";

    /// Calls back with transparent black when there is no colour to be had.
    void GetTeamColor(const std::function<void(Color)>& callback, const QString& team);

private:
    TeamColorCache teamColorCache;
};

} // namespace Vexlin
