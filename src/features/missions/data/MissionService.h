#pragma once

#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/missions/data/MissionRecords.h"

#include <optional>

namespace Vexlin::Missions {

/// The client of the quests service: lists, generates and claims the profile's missions and counts the
/// claimable ones. It keeps no state.
class MissionService : public Service<MissionService> {
public:
    static constexpr auto FETCH_MISSIONS_ENDPOINT = "quests://quest_instances/quests_for_profile";
    static constexpr auto GENERATE_MISSIONS_ENDPOINT = "quests://quest_instances/generate";
    static constexpr auto CLAIM_MISSION_ENDPOINT = "quests://quest_instances/claim";
    static constexpr auto MISSION_COUNT_ENDPOINT = "quests://quest_instances/claimable_count";

    using ClaimAnswer = ResponseInfo<Response<ClaimMissionData>>;

    /// None without an answer; nothing is shown.
    Task<QuestDataPtr> FetchMissionsAsync();
    /// Whether the server took the request; the quests it answers are not used.
    Task<bool> GenerateMissionsAsync(CancellationToken token = {});
    /// `profileId` is the current user's.
    Task<ClaimAnswer> ClaimMissionAsync(QString profileId, QString missionId);
    /// Shows the server-error popup itself when no count comes.
    Task<std::optional<int>> GetMissionCountOnly();
};

} // namespace Vexlin::Missions
