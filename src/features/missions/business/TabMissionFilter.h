#pragma once

#include "features/missions/data/Mission.h"

namespace Vexlin {

/// Which missions a mission tab lists. `None` passes everything.
struct TabMissionFilter {
    bool isFUTE = false;
    /// Skips the first-time test; the list filter looks at it, an item look does not.
    bool BothFUTEAndNormal = false;
    Missions::Mission::MissionStatus missionStatus = Missions::Mission::MissionStatus::None;
    Missions::Mission::MissionPeriodicity missionPeriodicity = Missions::Mission::MissionPeriodicity::None;
    Missions::Mission::SpecificMissionType missionType = Missions::Mission::SpecificMissionType::None;

    /// `withFtueSwitch` false is the test of an item look, which always asks for an exact first-time match.
    bool Passes(const Missions::Mission& mission, bool withFtueSwitch = true) const {
        if ((!withFtueSwitch || !BothFUTEAndNormal) && mission.IsFtue() != isFUTE) {
            return false;
        }
        if (missionPeriodicity != Missions::Mission::MissionPeriodicity::None &&
            mission.GetPeriodicity() != missionPeriodicity) {
            return false;
        }
        if (missionStatus != Missions::Mission::MissionStatus::None && mission.Status() != missionStatus) {
            return false;
        }
        return missionType == Missions::Mission::SpecificMissionType::None ||
               mission.EventSubtype() == missionType;
    }
};

} // namespace Vexlin
