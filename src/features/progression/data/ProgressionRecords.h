#pragma once

#include "engine/records/Record.h"
#include "features/redemption/data/Redeemable.h"
#include "features/store/data/CurrencyCostData.h"

namespace Vexlin::Progression {

using Store::CurrencyCostData;

/// This user's claim state of one level's free and bonus reward, as wire words.
struct ClaimStatuses {
    RECORD(ClaimStatuses);
    FIELD(QString, RedeemableStatus, "redeemable");
    FIELD(QString, BonusRedeemableStatus, "bonus_redeemable");
};

/// The text shown for one reward on the level detail screen.
struct ProgressionLadderMetaData {
    RECORD(ProgressionLadderMetaData);
    FIELD(QString, Description, "description");
};

struct ProgressionMetaData {
    RECORD(ProgressionMetaData);
    FIELD(std::shared_ptr<ProgressionLadderMetaData>, FreeRedeemableMetaData, "redeemable");
    FIELD(std::shared_ptr<ProgressionLadderMetaData>, BonusRedeemableMetaData, "bonus_redeemable");
};

/// One level of a season: what reaching it takes and what it gives.
struct ProgressionLevelDTO {
    RECORD(ProgressionLevelDTO);
    FIELD(int, LevelRequirement, "level_requirement");
    /// From 0; the level the user sees is one more.
    FIELD(int, SortKey, "sort_key");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, FreeRedeemableData, "redeemable");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, BonusRedeemableData, "bonus_redeemable");
    FIELD(QString, ProgressionDefinitionId, "progression_definition_id");
    FIELD(QString, LevelId, "id");
    /// Shown instead of a number; the VIP ladder names its tiers so.
    FIELD(QString, CustomLevelName, "custom_level_name");
    FIELD(std::shared_ptr<ClaimStatuses>, ClaimStatuses, "claim_state");
    FIELD(std::shared_ptr<ProgressionMetaData>, MetaData, "data");
};

/// One season, or one VIP ladder.
struct ProgressionDefinition {
    RECORD(ProgressionDefinition);
    FIELD(QString, Status, "status");
    FIELD(QString, ProgressionType, "progression_type");
    FIELD(QString, TrackedValue, "tracked_value");
    FIELD(QString, EndedTime, "end_at");
    FIELD(QString, ClaimByTime, "claim_by");
    FIELD(QString, ProgressionDefinitionId, "id");
    FIELD(QString, Title, "title");
    /// A file name of the progression images.
    FIELD(QString, ImageURL, "image");
    FIELD(QString, Description, "description");
    FIELD(bool, HasBonusLevel, "has_bonus_loop");
    /// In any order.
    FIELD(std::optional<QList<ProgressionLevelDTO>>, LevelDefinitionsData, "level_definitions");
    /// Only the first is the bonus level.
    FIELD(std::optional<QList<ProgressionLevelDTO>>, BonusLevelDefinitionsData, "bonus_level_definitions");
    FIELD(CurrencyCostData, BonusPassCostData, "bonus_pass_cost");
};

struct ProgressionRewardsDTO {
    RECORD(ProgressionRewardsDTO);
    FIELD(std::shared_ptr<Redemption::RedeemableData>, RedeemableData, "redeemable");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, BonusRedeemableData, "bonus_redeemable");
};

/// One user's state in one progression.
struct ProgressionInstanceDTO {
    RECORD(ProgressionInstanceDTO);
    FIELD(QString, ProgressionInstanceId, "id");
    FIELD(int, LastRequiredValue, "last_required_value");
    FIELD(int, NextRequiredValue, "next_required_value");
    FIELD(int, AccruedValue, "accrued_value");
    /// The levels reached, which is also the position of the level in progress.
    FIELD(int, CurrentLevel, "current_level");
    FIELD(int, MaxLevel, "max_level");
    FIELD(int, ClaimableCount, "claimable_count");
    FIELD(int, BonusLevelCompletedCount, "bonus_completed_count");
    FIELD(int, BonusLevelClaimedCount, "bonus_claimed_count");
    FIELD(bool, BonusPurchased, "bonus_purchased");
    FIELD(bool, IsCurrent, "is_current");
    FIELD(std::shared_ptr<ProgressionRewardsDTO>, NextRewards, "next_rewards");
    FIELD(bool, IsBonusActive, "is_bonus_active");
    FIELD(std::shared_ptr<ProgressionDefinition>, ProgressionDefinition, "progression_definition");
};

using ProgressionInstancePtr = std::shared_ptr<const ProgressionInstanceDTO>;

/// The user's daily-login streak, sent with the VIP ladders.
struct ProfileDailyLoginDTO {
    RECORD(ProfileDailyLoginDTO);
    FIELD(QString, Id, "id");
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, StartDate, "start_date");
    FIELD(QString, EndDate, "end_date");
    FIELD(QString, CreatedAt, "created_at");
    FIELD(QString, LastStreakUpdate, "last_streak_update");
    FIELD(int, CurrentStreak, "current_streak");
    FIELD(bool, IsActiveStreak, "is_active_streak");
    FIELD(QString, ModifiedAt, "modified_at");
};

/// The data of a level claim.
struct ProgressionClaimData {
    RECORD(ProgressionClaimData);
    FIELD(Redemption::RedemptionResponseDataPtr, redemptionData, "redemption_response");
};

} // namespace Vexlin::Progression
