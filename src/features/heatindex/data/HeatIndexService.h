#pragma once

#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

namespace Vexlin::HeatIndex {

/// One heat tier: how hot a player is, with its colour and its points multiplier.
struct ContestHeatIndexTierDTO {
    RECORD(ContestHeatIndexTierDTO);
    FIELD(QString, id);
    FIELD(QString, app);
    FIELD(QString, display_name);
    FIELD(float, lower_bound);
    FIELD(float, upper_bound);
    /// 1.25 is 25 % more.
    FIELD(float, heat_multiplier);
    /// 0xRRGGBB.
    FIELD(int, color);
    FIELD(QString, icon);
    FIELD(int, sort_order);
    FIELD(bool, is_active);
    FIELD(DateTime, created_at);
};

struct ContestHeatIndexDTO {
    RECORD(ContestHeatIndexDTO);
    FIELD(std::optional<QList<ContestHeatIndexTierDTO>>, contest_heat_index_tiers);
};

struct ContestPlayerData {
    RECORD(ContestPlayerData);
    FIELD(QString, id);
    FIELD(QString, full_name);
    FIELD(QString, position);
    FIELD(QString, primary_position);
    FIELD(QString, team_id);
};

struct MetaData {
    RECORD(MetaData);
    FIELD(std::optional<ContestPlayerData>, contest_player);
    /// The player's tier id.
    FIELD(QString, heat_index_tier);
};

/// One ranked player of the heat-index leaderboard.
struct ContestHeatIndexLeaderboarEntryDTO {
    RECORD(ContestHeatIndexLeaderboarEntryDTO);
    FIELD(QString, app);
    FIELD(float, score);
    FIELD(int, rank);
    FIELD(QString, id);
    FIELD(QString, profile_id);
    FIELD(int, rank_order);
    FIELD(QString, type);
    FIELD(QString, subtype);
    FIELD(QString, source);
    FIELD(DateTime, modified_at);
    FIELD(DateTime, created_at);
    FIELD(std::optional<MetaData>, meta);
};

struct LeaderboardDTO {
    RECORD(LeaderboardDTO);
    FIELD(std::optional<QList<ContestHeatIndexLeaderboarEntryDTO>>, entries);
    FIELD(int, page);
    /// Of the whole leaderboard.
    FIELD(int, total_count);
};

struct ContestHeatIndexLeaderboardDTO {
    RECORD(ContestHeatIndexLeaderboardDTO);
    FIELD(std::optional<LeaderboardDTO>, leaderboard);
};

/// A page of the heat-index leaderboard of one edition.
struct HeatIndexLeaderboardInstanceRequest : PagedRequest {
    RECORD(HeatIndexLeaderboardInstanceRequest, PagedRequest);
    HeatIndexLeaderboardInstanceRequest() = default;
    HeatIndexLeaderboardInstanceRequest(const QString& app, const QString& type, const QString& subtype,
                                        const QString& source);
};

/// The client of the heat tiers and the heat-index leaderboard. Failures come back as texts, which it logs.
class HeatIndexService : public Service<HeatIndexService> {
public:
    static constexpr auto FIND_HEAT_INDEX_TIERS_ENDPOINT = "contests://contest_heat_index_tiers/find_active";
    static constexpr auto FIND_HEAT_INDEX_LEADERBOARDS_ENDPOINT = "leaderboards://leaderboard_entries/get";

    Task<std::pair<std::optional<QList<ContestHeatIndexTierDTO>>, QString>>
    GetHeatIndexTiersAsync(PagedRequest request, CancellationToken token = {});
    Task<std::pair<std::optional<ContestHeatIndexLeaderboardDTO>, QString>>
    GetHeatIndexLeaderboardsAsync(HeatIndexLeaderboardInstanceRequest request, CancellationToken token = {});
};

} // namespace Vexlin::HeatIndex
