#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/text/Color.h"
#include "features/heatindex/data/HeatIndexService.h"

namespace Vexlin::HeatIndex {

/// One heat tier as cards and lists show it.
class IHeatIndexTierInfo {
public:
    virtual ~IHeatIndexTierInfo() = default;
    virtual QString Id() const = 0;
    virtual QString App() const = 0;
    virtual QString DisplayName() const = 0;
    virtual float LowerBounds() const = 0;
    virtual float UpperBounds() const = 0;
    virtual float HeatMultiplier() const = 0;
    /// "+25%" for a multiplier of 1.25.
    virtual QString BonusPercentage() const = 0;
    virtual QString ColorHex() const = 0;
    virtual Vexlin::Color GetColor() const = 0;
    virtual QString Icon() const = 0;
    virtual int SortOrder() const = 0;
    virtual bool IsActive() const = 0;
};

using HeatTierPtr = std::shared_ptr<const IHeatIndexTierInfo>;
using HeatTiers = StringMap<HeatTierPtr>;

/// One ranked player of the heat-index leaderboard.
class ContestHeatIndexLeaderboardEntryModel {
public:
    explicit ContestHeatIndexLeaderboardEntryModel(ContestHeatIndexLeaderboarEntryDTO entry)
        : dto(std::move(entry)) {}

    QString Id() const { return dto.id; }
    QString App() const { return dto.app; }
    float Score() const { return dto.score; }
    int Rank() const { return dto.rank; }
    QString ProfileId() const { return dto.profile_id; }
    int RankOrder() const { return dto.rank_order; }
    QString Type() const { return dto.type; }
    QString SubType() const { return dto.subtype; }
    QString Source() const { return dto.source; }
    DateTime ModifiedAt() const { return dto.modified_at; }
    DateTime CreatedAt() const { return dto.created_at; }
    QString ContestPlayerDataId() const { return Player().id; }
    QString ContestPlayerDataFullName() const { return Player().full_name; }
    QString ContestPlayerPosition() const { return Player().position; }
    QString ContestPlayerPrimaryPosition() const { return Player().primary_position; }
    QString ContestPlayerTeamId() const { return Player().team_id; }
    /// A tier id, not a position.
    QString HeatTierIndex() const { return dto.meta ? dto.meta->heat_index_tier : QString(); }

    ContestHeatIndexLeaderboarEntryDTO dto;

private:
    ContestPlayerData Player() const {
        return dto.meta && dto.meta->contest_player ? *dto.meta->contest_player : ContestPlayerData{};
    }
};

/// The heat tiers of the edition, cached by id for the whole run once start-up has fetched them, and pages of
/// the heat-index leaderboard.
class HeatIndexManager : public StartupSingleton<HeatIndexManager>, public IStartupSystemAsync {
public:
    static constexpr auto TYPE = "contest_player";
    static constexpr auto SUBTYPE = "heat_index";
    static constexpr auto SOURCE = "overall";

    struct LeaderboardPage {
        std::optional<QList<ContestHeatIndexLeaderboardEntryModel>> Entries;
        int TotalCount = 0;
        QString Error;
    };

    /// The "HeatIndex" feature state.
    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override;

    /// The tiers of this answer; later fetches merge into the cache. The paging arguments are not sent.
    Task<std::pair<std::optional<HeatTiers>, QString>> GetHeatIndexTiersAsync(int page, int pageCount,
                                                                              CancellationToken token = {});
    Task<LeaderboardPage> GetLeaderboardEntriesAsync(int page, int pageCount, CancellationToken token = {});

    bool ContainsHeatTier(const QString& id) const { return tierLookup && tierLookup->Find(id); }
    std::pair<HeatTierPtr, QString> GetCachedHeatTier(const QString& id) const;
    /// None before the first fetch.
    std::optional<QList<HeatTierPtr>> GetAllHeatTier() const;

private:
    std::optional<HeatTiers> tierLookup;
};

} // namespace Vexlin::HeatIndex
