#pragma once

#include "engine/text/DateTime.h"
#include "features/awards/data/AwardRecords.h"

#include <QSet>

namespace Vexlin::Awards {

/// One set award as the screens show it: its definition, the user's instance once there is one, and its
/// reward bundle. A claim replaces the instance; whoever holds the model sees the change.
class AwardModel {
public:
    static constexpr auto GRANTED_STATUS = "granted";
    static constexpr auto CLAIMED_STATUS = "claimed";
    static constexpr auto AVAILABLE_STATUS = "available";
    static constexpr auto EXPIRED_STATUS = "expired";

    explicit AwardModel(AwardData data);
    /// The instance's first definition is the award; an instance without one leaves the award empty.
    explicit AwardModel(SetAwardInstance instance);

    /// The instance's id, else the definition's note of it; null for neither.
    QString InstanceId() const;
    QString DefinitionId() const { return awardData ? awardData->Id : QString(); }
    QString Title() const { return awardData ? awardData->Title : QString(); }
    QString DetailedText() const { return awardData ? awardData->DetailedText : QString(); }
    /// The minimum date for none.
    DateTime ExpirationTime() const;
    DateTime GiveOutTime() const;
    AwardStatus Status() const;
    bool CanClaimImmediately() const { return awardData && awardData->IsImmediate; }
    DateTime EarnedAt() const;
    DateTime ClaimedAt() const;
    int CollectibleCount() const;
    QString WaveId() const;
    QString VariantId() const;

    const std::optional<AwardData>& Data() const { return awardData; }
    const SetAwardInstancePtr& Instance() const { return setAwardInstance; }
    const Redemption::RedeemablePtr& GetRedeemable() const { return redeemable; }
    void SetRedeemable(Redemption::RedeemablePtr value) { redeemable = std::move(value); }
    /// After a claim.
    void ReplaceAwardInstance(SetAwardInstancePtr instance) { setAwardInstance = std::move(instance); }

private:
    void TakeData(AwardData data);
    static DateTime CachedDate(const QString& text, DateTime& cache);
    static DateTime DateOf(const QString& text);

    std::optional<AwardData> awardData;
    SetAwardInstancePtr setAwardInstance;
    mutable DateTime expirationTime;
    mutable DateTime giveOutTime;
    Redemption::RedeemablePtr redeemable;
};
using AwardModelPtr = std::shared_ptr<AwardModel>;

/// The award of one set that the user works towards, and how many of its cards they own.
class AwardProgressModel {
public:
    explicit AwardProgressModel(AwardProgressData data);

    /// (owned, required); the award's count is 0 without a definition.
    std::pair<int, int> Count() const;
    QString SetId() const { return awardProgressData.SetId; }
    QString SetTitle() const { return awardProgressData.SetTitle; }
    QString WaveId() const { return Award ? Award->WaveId() : QString(); }
    QString VariantId() const { return Award ? Award->VariantId() : QString(); }

    AwardModelPtr Award;

private:
    AwardProgressData awardProgressData;
};
using AwardProgressModelPtr = std::shared_ptr<AwardProgressModel>;

/// The sets, waves and variants that hold an earned, unclaimed award.
class GrantedAwardsModel {
public:
    GrantedAwardsModel() = default;
    explicit GrantedAwardsModel(const QList<GrantedAwardData>& awards) { AddGrantedAwardData(awards); }

    void AddGrantedAwardData(const GrantedAwardData& award);
    void AddGrantedAwardData(const QList<GrantedAwardData>& awards);
    bool ContainsSetId(const QString& id) const { return SetIds.contains(id); }
    bool ContainsWaveId(const QString& id) const { return WaveIds.contains(id); }
    bool ContainsVariantId(const QString& id) const { return VariantIds.contains(id); }
    int GetNumVariantsWithClaimableAwards() const { return static_cast<int>(VariantIds.size()); }

    QSet<QString> SetIds;
    QSet<QString> WaveIds;
    QSet<QString> VariantIds;
};
using GrantedAwardsModelPtr = std::shared_ptr<const GrantedAwardsModel>;

} // namespace Vexlin::Awards
