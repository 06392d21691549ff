#pragma once

#include "core/events/IEvent.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "features/redemption/data/RedemptionResponseData.h"

namespace Vexlin::Redemption {

/// The set whose tokens were granted, and how many.
struct SetTokenAmount {
    QString setId;
    int amount = 0;
};

/// What one celebration shows: the card containers of a claim, its currencies, set tokens, unlocks,
/// trophies, set progress, upgraded cards and the theme.
class RedemptionCelebrationData {
public:
    RedemptionCelebrationData() = default;
    RedemptionCelebrationData(QList<ContainerDataPtr> containers, int coins, int gems, int xp, int vip,
                              std::optional<CustomizationUnlockMap> unlocks,
                              std::shared_ptr<Sets::SetProgressTracker> tracker,
                              QList<Trophies::TrophyModelPtr> trophies,
                              std::shared_ptr<Fields::IPropertyFieldWrapper> theme);
    /// Currencies alone, such as an ad's reward.
    RedemptionCelebrationData(int coins, int gems, int xp, int vip,
                              std::optional<CustomizationUnlockMap> unlocks,
                              std::shared_ptr<Fields::IPropertyFieldWrapper> theme);
    /// One container of cards.
    RedemptionCelebrationData(QList<Collectibles::CollectibleModelPtr> collectibles, QString containerKey,
                              QString textureKey, QString materialKey,
                              std::shared_ptr<Fields::IPropertyFieldWrapper> theme);

    bool HasCurrencyData() const { return Coins > 0 || Gems > 0 || (SetTokens && !SetTokens->isEmpty()); }
    bool HasContainerData() const { return !CollectibleContainers.isEmpty(); }
    bool HasCustomizationData() const;
    bool HasTrophyData() const { return !Trophies.isEmpty(); }
    bool HasSetProgress() const;
    bool HasUpgradeData() const { return !Upgradables.isEmpty(); }
    bool HasProgressData() const { return XP > 0; }

    /// A summary for the console, as a warning.
    void Print() const;

    QList<ContainerDataPtr> CollectibleContainers;
    CustomizationUnlockMap CustomizationUnlocks;
    QList<Trophies::TrophyModelPtr> Trophies;
    int Coins = 0;
    int Gems = 0;
    int XP = 0;
    /// Has no step of its own.
    int VIP = 0;
    std::optional<QList<SetTokenAmount>> SetTokens;
    /// Works out the set progress over the claim's new cards.
    std::shared_ptr<Sets::SetProgressTracker> SetTracker;
    /// Set progress that is known already, one list of variants per set; used when there is no tracker.
    std::optional<QList<VariantProgressList>> SetProgress;
    std::shared_ptr<Fields::IPropertyFieldWrapper> Theme;
    QList<Collectibles::CollectibleModelPtr> Upgradables;
};

using CelebrationDataPtr = std::shared_ptr<RedemptionCelebrationData>;

/// Raised as a celebration starts; exactly one completed event with the same data follows.
struct RedemptionCelebrationStartedEvent : IEvent {
    CelebrationDataPtr Data;
};

struct RedemptionCelebrationCompletedEvent : IEvent {
    CelebrationDataPtr Data;
};

} // namespace Vexlin::Redemption
