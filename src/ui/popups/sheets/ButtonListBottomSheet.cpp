/*
 * Builds a sheet's buttons from templates and carries a tap outwards. The view keeps the buttons
 * and the state of their right icons in parallel lists, and on a tap it updates the icons before
 * raising its event. The controller answers by tracking the row's analytics event, running its
 * callback and then raising its own event, which the mediator of the sheet's two lists listens to.
 */
#include "ui/popups/sheets/ButtonListBottomSheet.h"

#include "core/analytics/AnalyticsManager.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void ButtonListBottomSheetView::Show(const std::shared_ptr<ButtonListData>& shown) {
    data = shown;
    buttons.clear();
    iconVisible.clear();
    if (!data || !buttonParent || buttonTemplates.isEmpty()) {
        return;
    }
    for (int index = 0; index < data->ButtonData.size(); ++index) {
        const GenericButtonData& row = data->ButtonData[index];
        // A style without a group of its own gets the first template: Ghost casts to 2, so if no
        // group has style 2, buttonTemplates[0] is used.
        Ref<ButtonStyleGroup> group = buttonTemplates[0];
        for (const Ref<ButtonStyleGroup>& candidate : buttonTemplates) {
            if (candidate->style == static_cast<int>(row.Style)) {
                group = candidate;
                break;
            }
        }
        const Ref<ButtonPresenter> button =
            group->buttonTemplate.Instantiate<ButtonPresenter>(buttonParent.GetRef());
        if (!button) {
            continue;
        }
        button->SetActive(true);
        button->OnClick.Add(this, [this, index] { OnRowTapped(index); });
        button->SetText(0, StringAndParams::Raw(row.ButtonText));
        button->SetIcon(0, row.LeftIcon);
        // The starting mark comes from the row's own flag, not from the list's InitialIndex, so in
        // a single choice the caller has to make the two agree.
        button->SetIcon(1, row.StartRightIconEnabled ? row.RightIcon : std::nullopt);
        button->SetInteractable(row.Interactable);
        button->SetRoosterTypes(row.RoosterTypes);
        buttons.append(button);
        iconVisible.append(row.StartRightIconEnabled);
    }
}

// Replaces the Interactable value that each row was built with.
void ButtonListBottomSheetView::SetInteractable(bool interactable) {
    for (const Ref<ButtonPresenter>& button : buttons) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void ButtonListBottomSheetView::OnRowTapped(int index) {
    if (!data) {
        return;
    }
    if (data->IsSingleSelect) {
        // Only icons that change are set. With row 0 of three marked, a tap on row 2 clears row 0
        // and marks row 2; a tap on the marked row leaves it marked.
        for (int row = 0; row < buttons.size(); ++row) {
            if (iconVisible.value(row) != (row == index)) {
                ShowRightIcon(row, row == index);
            }
        }
    } else if (data->IsMultiSelect) {
        ShowRightIcon(index, !iconVisible.value(index));
    }
    ListItemButtonClicked.Raise(index);
}

void ButtonListBottomSheetView::ShowRightIcon(int index, bool shown) {
    if (index < 0 || index >= buttons.size() || !buttons[index]) {
        return;
    }
    iconVisible[index] = shown;
    buttons[index]->SetIcon(1, shown ? data->ButtonData[index].RightIcon : std::nullopt);
}

void ButtonListBottomSheetController::Show(const std::shared_ptr<ButtonListData>& shown) {
    data = shown;
    // Show can run again on the same view; without this check a tap would then reach OnRowTapped
    // twice.
    if (!view->ListItemButtonClicked.Contains(this, &ButtonListBottomSheetController::OnRowTapped)) {
        view->ListItemButtonClicked.Add(this, &ButtonListBottomSheetController::OnRowTapped);
    }
    view->Show(shown);
}

void ButtonListBottomSheetController::SetInteractable(bool interactable) {
    if (data) {
        view->SetInteractable(interactable);
    }
}

void ButtonListBottomSheetController::OnRowTapped(int index) {
    if (!data || index < 0 || index >= data->ButtonData.size()) {
        return;
    }
    const GenericButtonData& row = data->ButtonData[index];
    if (!row.AnalyticsEvent.isEmpty()) {
        AnalyticsManager::TrackEvent(row.AnalyticsEvent);
    }
    if (row.Callback) {
        row.Callback();
    }
    ListItemButtonClicked.Raise(index);
}

} // namespace Vexlin
