/*
 * Fills the popup from one data object: text rows, the owned and required amounts, and either a
 * craft button or a progress meter.
 */
#include "ui/popups/info/CraftingRequirementsPopup.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin {
namespace {

const QColor Unset(255, 0, 255);

void ShowRow(const Ref<SceneObject>& root, const Ref<TextItem>& text, const QString& words) {
    if (root) {
        root->SetActive(!words.isEmpty());
    }
    if (text && !words.isEmpty()) {
        text->SetText(words);
    }
}

} // namespace

void CraftingRequirementsPopup::Initialize(const CraftingRequirementsPopupData& data) {
    title->SetText(data.Title);
    ShowRow(searchRoot.GetRef(), searchText.GetRef(), data.SearchText);
    ShowRow(rarityRoot.GetRef(), rarityText.GetRef(), data.RarityText);
    ShowRow(yearRoot.GetRef(), yearText.GetRef(), data.YearText);
    yearHeaderText->SetText(I2Loc::GetPlural("Crafting/YEAR_PLURAL", data.NumYears));
    if (data.OnFusePressed) {
        // The callback is copied into the handler, since data is only a reference and the press
        // comes later.
        craftButton->Clicked.Add(this, [this, onFuse = data.OnFusePressed] {
            onFuse();
            Close();
        });
    }
    const bool met = data.NumOwned >= data.NumRequired;
    // Owning 7 of 5 shows "7/5"; owning 3 of 5 shows just "5", and the meter below carries the
    // progress.
    requiredText->SetText(met ? QString("%1/%2").arg(data.NumOwned).arg(data.NumRequired)
                              : QString::number(data.NumRequired));
    const QColor chosen = met ? requirementsMetColor : requirementsNotMetColor;
    // An unset colour falls back to green when the amount is met and white when it is not.
    requiredText->SetColor(chosen != Unset ? chosen : (met ? QColor(Qt::green) : QColor(Qt::white)));
    // Button and meter exclude each other. A locked recipe shows the meter even when enough is
    // owned.
    const bool showsButton = data.CanCraft() && !data.IsLocked;
    craftButton->Object()->SetActive(showsButton);
    meter->Object()->SetActive(!showsButton);
    if (!showsButton) {
        meter->SetProgress(data.NumOwned, data.NumRequired);
    }
}

void CraftingRequirementsPopup::Awake() {
    backButton->Clicked.Add(this, &CraftingRequirementsPopup::Close);
}

void CraftingRequirementsPopup::Close() {
    Destroy(Object());
}

} // namespace Vexlin
