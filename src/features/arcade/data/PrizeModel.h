#pragma once

#include "features/arcade/data/ArcadeRecords.h"

namespace Vexlin::Arcade {

/// How one prize slot is shown; the value also indexes a slot's prize pictures.
enum class PrizeType : qint32 { Gems = 0, Coins, Packs, Tickets, Avatar, Multiple, UserTitles, Cards };

/// Sorts an instance's prizes into kinds for display, slot by slot.
class PrizeModel {
public:
    explicit PrizeModel(QList<PrizeData> prizeData);

    int PrizeCount() const { return int(prizeData.size()); }
    bool IsClaimed(int index) const;
    const PrizeData* GetPrizeAt(int index) const;
    const Redemption::Redeemable* RedeemableAt(int index) const;
    /// One avatar and no titles.
    bool IsOnlyAvatarUnlock(int index) const;
    QStringList GetAvatarsFromIndex(int index) const;
    /// Classifies the slot and adds what it counts to the slot's count; meant to run once per slot.
    PrizeType GetPrizeTypeInSlot(int index);
    int PrizeCountAt(int index) const { return InRange(index) ? prizeCounts[index] : 0; }

private:
    bool InRange(int index) const { return index >= 0 && index < prizeData.size(); }

    QList<PrizeData> prizeData;
    QList<PrizeType> prizeTypes;
    QList<int> prizeCounts;
    QList<Redemption::Redeemable> redeemables;
};

} // namespace Vexlin::Arcade
