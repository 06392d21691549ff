#pragma once

#include "engine/text/DateTime.h"
#include "features/progression/data/ProgressionRecords.h"

#include <QHash>

#include <memory>

namespace Vexlin::Progression {

/// One level of a progression as the screens show it. Built once from an answer and never changed.
class ProgressionLevelModel {
public:
    enum class ClaimStatus { Claimed = 0, Claimable = 1, Pending = 2, InProgress = 3, Empty = 4 };

    static const QHash<QString, ClaimStatus>& ClaimStatusMap();

    /// Throws FormatError for a claim-state word outside the map.
    ProgressionLevelModel(ProgressionLevelDTO dto, QString progressionInstanceId, bool isBonusLevel);

    /// For the bonus level, its position among the levels.
    int SortKey = 0;
    int XPRequiredToAdvanceLevel = 0;
    QString ProgressionInstanceId;
    std::shared_ptr<const Redemption::Redeemable> FreeRedeemable;
    std::shared_ptr<const Redemption::Redeemable> BonusRedeemable;
    ClaimStatus FreeRedeemableClaimStatus = ClaimStatus::Claimed;
    ClaimStatus BonusRedeemableClaimStatus = ClaimStatus::Claimed;
    /// -1 for a regular level that is not in progress; 0 for the bonus level of an incomplete season.
    int CurrentValue = -1;
    int NextRequiredValue = -1;
    bool IsBonusLevel = false;

    int DisplayLevel() const { return record.SortKey + 1; }
    int LevelRequirement() const { return record.LevelRequirement; }
    const QString& LevelId() const { return record.LevelId; }
    const QString& CustomLevelName() const { return record.CustomLevelName; }
    QString FreeRewardsDescription() const;
    QString BonusRewardsDescription() const;
    const ProgressionLevelDTO& Record() const { return record; }

private:
    ProgressionLevelDTO record;
};

using ProgressionLevelModelPtr = std::shared_ptr<const ProgressionLevelModel>;

/// One progression instance as the screens show it: its ordered levels, the progress within the level in
/// progress, and its times. Claimability comes only from the server.
class ProgressionModel {
public:
    enum class Status { Available = 0, Ended = 1 };

    static const QHash<QString, Status>& StatusMap();

    /// Throws FormatError for a claim-state word or a time text that cannot be read.
    explicit ProgressionModel(ProgressionInstanceDTO dto);
    virtual ~ProgressionModel() = default;

    QList<ProgressionLevelModelPtr> Levels;
    std::shared_ptr<const Redemption::Redeemable> NextFreeRedeemable;
    std::shared_ptr<const Redemption::Redeemable> NextBonusRedeemable;
    /// The minimum when the season names no end.
    DateTime TimeUntilEnded;
    DateTime TimeUntilClaimBy;
    Status CurrentStatus = Status::Available;

    const QString& ProgressionInstanceId() const { return record.ProgressionInstanceId; }
    /// Null without a definition.
    QString ProgressionDefinitionId() const;
    QString ProgressionTitle() const;
    QString ProgressionDescription() const;
    QString ProgressionImageURL() const;
    CurrencyCostData ProgressionPassCurrencyCost() const;
    int LastRequiredValue() const { return record.LastRequiredValue; }
    int NextRequiredValue() const { return record.NextRequiredValue; }
    int AccruedValue() const { return record.AccruedValue; }
    int CurrentLevel() const { return record.CurrentLevel; }
    int MaxLevel() const { return record.MaxLevel; }
    int ClaimableCount() const { return record.ClaimableCount; }
    int BonusLevelCompletedCount() const { return record.BonusLevelCompletedCount; }
    int BonusLevelClaimedCount() const { return record.BonusLevelClaimedCount; }
    bool BonusPurchased() const { return record.BonusPurchased; }
    bool IsBonusActive() const { return record.IsBonusActive; }
    bool IsCurrent() const { return record.IsCurrent; }
    bool HasBonusLevel() const;
    bool IsEndedSeason() const { return CurrentStatus == Status::Ended; }
    bool IsSeasonComplete() const { return record.CurrentLevel == record.MaxLevel; }
    bool IsInBonusLevel() const { return IsSeasonComplete() && BonusPurchased() && IsBonusActive(); }
    const ProgressionInstanceDTO& Record() const { return record; }

private:
    ProgressionInstanceDTO record;
};

using ProgressionModelPtr = std::shared_ptr<const ProgressionModel>;

/// A VIP ladder together with the user's daily-login streak.
class VipProgressionModel : public ProgressionModel {
public:
    VipProgressionModel(ProgressionInstanceDTO dto, std::optional<ProfileDailyLoginDTO> dailyLogin);

    int CurrentStreak() const { return dailyLogin ? dailyLogin->CurrentStreak : 0; }
    bool IsActiveStreak() const { return dailyLogin && dailyLogin->IsActiveStreak; }

private:
    std::optional<ProfileDailyLoginDTO> dailyLogin;
};

using VipProgressionModelPtr = std::shared_ptr<const VipProgressionModel>;

} // namespace Vexlin::Progression
