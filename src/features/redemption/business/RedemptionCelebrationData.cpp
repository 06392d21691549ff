/*
 * Builds the data of one celebration and answers whether its customization unlocks and set
 * progress have something to show. The three constructors cover a full claim, currencies alone and
 * a single container of cards. What a constructor does not take keeps its default, so set tokens,
 * known set progress and upgraded cards have to be assigned to the public fields afterwards.
 */
#include "features/redemption/business/RedemptionCelebrationData.h"

#include "core/logging/ConsoleLog.h"
#include "features/redemption/data/RedemptionResponseData.h"

namespace Vexlin::Redemption {

RedemptionCelebrationData::RedemptionCelebrationData(QList<ContainerDataPtr> containers, int coins, int gems,
                                                     int xp, int vip,
                                                     std::optional<CustomizationUnlockMap> unlocks,
                                                     std::shared_ptr<Sets::SetProgressTracker> tracker,
                                                     QList<Trophies::TrophyModelPtr> trophies,
                                                     std::shared_ptr<Fields::IPropertyFieldWrapper> theme)
    : CollectibleContainers(std::move(containers)),
      CustomizationUnlocks(unlocks.value_or(CustomizationUnlockMap())), Trophies(std::move(trophies)),
      Coins(coins), Gems(gems), XP(xp), VIP(vip), SetTracker(std::move(tracker)), Theme(std::move(theme)) {}

// Containers and trophies stay empty here, so `HasContainerData` and `HasTrophyData` answer false
// until those fields are filled.
RedemptionCelebrationData::RedemptionCelebrationData(int coins, int gems, int xp, int vip,
                                                     std::optional<CustomizationUnlockMap> unlocks,
                                                     std::shared_ptr<Fields::IPropertyFieldWrapper> theme)
    : CustomizationUnlocks(unlocks.value_or(CustomizationUnlockMap())), Coins(coins), Gems(gems), XP(xp),
      VIP(vip), Theme(std::move(theme)) {}

// The cards are wrapped in one container even when the list is empty, so `HasContainerData` is
// true either way.
RedemptionCelebrationData::RedemptionCelebrationData(QList<Collectibles::CollectibleModelPtr> collectibles,
                                                     QString containerKey, QString textureKey,
                                                     QString materialKey,
                                                     std::shared_ptr<Fields::IPropertyFieldWrapper> theme)
    : CollectibleContainers{std::make_shared<ContainerRedemptionSequenceData>(
          std::move(collectibles), std::move(containerKey), std::move(textureKey), std::move(materialKey))},
      Theme(std::move(theme)) {}

bool RedemptionCelebrationData::HasCustomizationData() const {
    return RedemptionResponseData::ValidateCustomizationUnlocks(CustomizationUnlocks);
}

bool RedemptionCelebrationData::HasSetProgress() const {
    if (SetTracker && SetTracker->HasOutputData()) {
        return true;
    }
    // Also reached with a tracker that has no output, so known progress can still make the answer
    // true.
    if (!SetProgress) {
        return false;
    }
    // One non-empty list is enough: {[], [v]} gives true, {[], []} gives false. Growth is not
    // tested here, so a variant with an unchanged count passes, although the summary step's
    // `ProcessData` leaves it out.
    return std::ranges::any_of(*SetProgress,
                               [](const VariantProgressList& store) { return !store.isEmpty(); });
}

void RedemptionCelebrationData::Print() const {
    QString text = "--- RedemptionCelebrationData ---\n";
    if (Coins > 0) {
        text += QString("Coins: %1\n").arg(Coins);
    }
    if (Gems > 0) {
        text += QString("Gems: %1\n").arg(Gems);
    }
    for (const ContainerDataPtr& container : CollectibleContainers) {
        // Null containers are skipped, as the list may hold them.
        if (container) {
            text += container->ToString();
        }
    }
    constexpr ConsoleLog Log{"RedemptionCelebrationData"};
    Log.Warning("{0}", text);
}

} // namespace Vexlin::Redemption
