/*
 * Fills one reward container from plain texts and an optional set of loose cards, then fits the
 * card grid to the container's size. Init writes the texts, lets ShowCards fill or empty the card
 * panel, and resets the flag that records cards acquired since the last refresh. Awake has to run
 * before the grid is laid out, because it saves the authored left padding that LayOutGrid later
 * overwrites. From then on a resize of the container lays the grid out again.
 */
#include "features/store/presentation/items/RedeemableContainerView.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/geometry/GridLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/business/RedemptionEvents.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

#include <cmath>

namespace Vexlin::Store {

void RedeemableContainerView::Awake() {
    if (collectibleGrid) {
        originalGridLeftPadding = collectibleGrid->LeftPadding();
        RectTransform::Of(Object())->Resized.Add(this, [this] { LayOutGrid(); });
    }
    GlobalEventDispatcher::Dispatcher().AddListener<Redemption::RedemptionAcquiredEvent>(
        this, [this](const Redemption::RedemptionAcquiredEvent& event) {
            // An event without collectibles leaves the flag alone, so other rewards do not force a
            // Clear(true) on the next refresh.
            if (!event.Collectibles.isEmpty()) {
                collectiblesAcquiredSinceRefresh = true;
            }
        });
}

void RedeemableContainerView::SetOptionalText(const Ref<TextItem>& field, const QString& text) {
    if (!field) {
        return;
    }
    SceneObject::Of(field)->SetActive(!text.isEmpty());
    field->SetText(text);
}

void RedeemableContainerView::Init(const QString& titleText, const QString& countText,
                                   const QString& headlineText, const QString& descriptionText,
                                   const Redemption::Redeemable* data, const QString& collectiblesCacheTag) {
    SetOptionalText(title, titleText);
    SetOptionalText(countInfo, countText);
    SetOptionalText(headline, headlineText);
    SetOptionalText(description, descriptionText);
    ShowCards(data, collectiblesCacheTag);
    // Reset after ShowCards has read it; an earlier reset would skip the Clear(true) that newly
    // acquired cards call for.
    collectiblesAcquiredSinceRefresh = false;
    expandButtonRoot.SetActive(!descriptionText.isEmpty());
}

void RedeemableContainerView::ShowCards(const Redemption::Redeemable* data,
                                        const QString& collectiblesCacheTag) {
    if (!collectiblePanel) {
        return;
    }
    if (data && data->HasCollectibles()) {
        collectiblePanel->Object()->SetActive(true);
        if (collectiblesAcquiredSinceRefresh) {
            collectiblePanel->Clear(true);
        }
        // This container holds the loose cards only; the packs have containers of their own.
        auto cards = std::make_shared<Redemption::RedeemableData>();
        cards->Collectibles = data->Collectibles();
        collectiblePanel->Init(std::make_shared<Redemption::Redeemable>(cards, std::nullopt), false,
                               collectiblesCacheTag);
        LayOutGrid();
    } else {
        collectiblePanel->Clear(false);
        collectiblePanel->Object()->SetActive(false);
    }
}

void RedeemableContainerView::LayOutGrid() {
    if (!collectibleGrid) {
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(Object());
    const float width = rect->Width();
    const float height = rect->Height();
    const Vector2 cell = collectibleGrid->CellSize();
    const Vector2 spacing = collectibleGrid->Spacing();
    switch (collectibleGrid->GridConstraint()) {
    case GridLayoutGroup::Constraint::FixedRowCount: {
        // The first row takes cell.y and each further one cell.y + spacing.y. With height 500,
        // paddings of 10, cells 100 high and spacing 20, floor(380 / 120) + 1 gives 4 rows, which
        // fill 460 of the 480 available.
        const int rows = static_cast<int>(std::floor((height - collectibleGrid->TopPadding() -
                                                      collectibleGrid->BottomPadding() - cell.y) /
                                                     (cell.y + spacing.y))) +
                         1;
        collectibleGrid->SetConstraintCount(std::max(rows, 1));
        break;
    }
    case GridLayoutGroup::Constraint::FixedColumnCount: {
        // Counts the gaps, one fewer than the columns. With width 500, paddings of 20, cells 100
        // wide and spacing 10, floor(360 / 110) gives 3 gaps, so 4 columns. It uses the authored
        // left padding, not the current one, so that repeated layouts at one width agree.
        const int gaps = std::max(0, static_cast<int>(std::floor((width - originalGridLeftPadding -
                                                                  collectibleGrid->RightPadding() - cell.x) /
                                                                 (cell.x + spacing.x))));
        // The columns are centred, between one and two times the authored margin.
        const float left = std::floor((width - cell.x * float(gaps + 1) - spacing.x * float(gaps)) / 2);
        // In that example left is (500 - 400 - 30) / 2 = 35, which lies between 20 and 40 and is
        // kept.
        collectibleGrid->SetLeftPadding(
            std::clamp(left, originalGridLeftPadding, 2 * originalGridLeftPadding));
        collectibleGrid->SetConstraintCount(gaps + 1);
        break;
    }
    case GridLayoutGroup::Constraint::Flexible:
        break;
    }
}

void RedeemableContainerView::Clear() {
    if (collectiblePanel) {
        collectiblePanel->Clear(false);
    }
}

} // namespace Vexlin::Store
