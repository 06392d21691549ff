/*
 * Draws the current main season on a menu entry and redraws it on each update from the progression
 * manager. Start draws once and then subscribes SetProgressionItems, so the first draw and later
 * ones take the same path. That method either shows the coming-soon look or fills in level, claim
 * count and toggles from the model.
 */
#include "features/progression/presentation/ProgressionNavMenuButton.h"

#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin::Progression {

void ProgressionNavMenuButton::Start() {
    const auto manager = ProgressionManager::Instance();
    // Without a manager the entry shows coming soon and subscribes to nothing, so no update
    // redraws it later.
    if (!manager) {
        SetProgressionItems(nullptr);
        return;
    }
    SetProgressionItems(manager->CurrentMainProgression());
    manager->OnMainProgressionUpdate.Add(this, &ProgressionNavMenuButton::SetProgressionItems);
}

void ProgressionNavMenuButton::SetProgressionItems(ProgressionModelPtr model) {
    if (!model || model->IsEndedSeason()) {
        comingSoonRoot->SetActive(true);
        if (seasonLevelText) {
            seasonLevelText->Object()->SetActive(false);
        }
        SetBonusPropertyFields(false, false);
        // Zeroed so that a count from an earlier season does not linger on the badge.
        if (roosterItem) {
            roosterItem->SetRoosterCount(0);
        }
        return;
    }
    comingSoonRoot->SetActive(false);
    if (seasonLevelText) {
        seasonLevelText->Object()->SetActive(true);
        const bool bonus = model->IsInBonusLevel();
        seasonLevelText->SetText(bonus ? I2Loc::Get("Progressions/BONUS")
                                       : QString::number(model->CurrentLevel()));
        seasonLevelText->SetFontSize(bonus ? BONUS_FONT_SIZE : LEVEL_FONT_SIZE);
    }
    if (roosterItem) {
        roosterItem->SetRoosterCount(model->ClaimableCount());
    }
    SetBonusPropertyFields(model->BonusPurchased(), model->IsInBonusLevel());
}

// Sets the toggles one after another, each awaited before the next starts; null entries in the
// lists are skipped.
Task<> ProgressionNavMenuButton::SetBonusPropertyFields(bool bonusEnabled, bool isInBonusLevel) {
    for (const Ref<Fields::ObjectTogglePropertyField>& field : bonusObjectToggles) {
        if (field) {
            co_await field->SetValue(Value(bonusEnabled));
        }
    }
    for (const Ref<Fields::ObjectTogglePropertyField>& field : bonusLevelObjectToggles) {
        if (field) {
            co_await field->SetValue(Value(isInBonusLevel));
        }
    }
}

} // namespace Vexlin::Progression
