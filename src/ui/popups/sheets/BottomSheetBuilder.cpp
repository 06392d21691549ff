/*
 * Turns a list of sheet blocks into a filled scene. The builder tells a block's type by dynamic
 * cast, shows it in the area for that type and activates the area, but holds button lists back
 * until the whole list is read. The mediator then shows the column and the row of buttons
 * together, and column taps update its record of the choice, which decides whether the row can be
 * used.
 */
#include "ui/popups/sheets/BottomSheetBuilder.h"

#include "core/logging/VELog.h"
#include "ui/popups/sheets/BottomSheetAreas.h"
#include "ui/popups/sheets/ButtonListBottomSheet.h"

namespace Vexlin {

void BottomSheetButtonsMediator::Initialize(const std::shared_ptr<ButtonListData>& vertical,
                                            const std::shared_ptr<ButtonListData>& horizontal) {
    if (vertical && verticalButtonList) {
        isMultiSelect = vertical->IsMultiSelect;
        isSingleSelect = vertical->IsSingleSelect;
        if (isSingleSelect) {
            initialIndex = vertical->InitialIndex;
        }
        if (isMultiSelect) {
            // Starts from the same flags as the icons in the view, so both agree on which rows are
            // on. Flags of false and true leave one row on, and the horizontal buttons are usable
            // at once.
            selected.clear();
            for (const GenericButtonData& row : vertical->ButtonData) {
                selected.append(row.StartRightIconEnabled);
            }
        }
        verticalButtonList->Object()->SetActive(true);
        verticalButtonList->Show(vertical);
        verticalButtonList->ListItemButtonClicked.Add(this, &BottomSheetButtonsMediator::OnVerticalTapped);
    }
    if (horizontal) {
        horizontalButtonList->Object()->SetActive(true);
        horizontalButtonList->Show(horizontal);
    }
    selectedIndex = initialIndex;
    // Has to follow Show, since SetInteractable reaches only buttons that are already built.
    // Without a horizontal list its controller has no data and ignores the call.
    UpdateHorizontalButtons();
}

void BottomSheetButtonsMediator::OnVerticalTapped(int index) {
    if (isSingleSelect) {
        selectedIndex = index;
    } else if (isMultiSelect && index >= 0 && index < selected.size()) {
        selected[index] = !selected[index];
    }
    UpdateHorizontalButtons();
}

void BottomSheetButtonsMediator::UpdateHorizontalButtons() {
    if (isMultiSelect) {
        horizontalButtonList->SetInteractable(selected.contains(true));
    } else if (isSingleSelect) {
        // With InitialIndex 1, tapping row 2 enables the horizontal buttons, and tapping row 1
        // again disables them, as the choice is back where it began.
        horizontalButtonList->SetInteractable(selectedIndex != initialIndex);
    }
}

void BottomSheetBuilder::Initialize(const Value& initializerData) {
    const BottomSheetBlocks* const blocks = initializerData.Unbox<BottomSheetBlocks>();
    if (!blocks || blocks->isEmpty()) {
        VELog::Log("BottomSheetBuilder: Initializer data is null.");
        return;
    }
    std::shared_ptr<ButtonListData> vertical;
    std::shared_ptr<ButtonListData> horizontal;
    for (const std::shared_ptr<GenericBottomSheetData>& block : *blocks) {
        // Of several lists with the same direction, the last one wins. Any other block whose area
        // is not set fails the remaining casts too and is skipped.
        if (const auto buttons = std::dynamic_pointer_cast<ButtonListData>(block)) {
            (buttons->IsVertical ? vertical : horizontal) = buttons;
        } else if (const auto input = std::dynamic_pointer_cast<TextInputData>(block);
                   input && textInputPrefab) {
            textInputPrefab->Show(input);
            textInputPrefab->Object()->SetActive(true);
        } else if (const auto text = std::dynamic_pointer_cast<SimpleTextData>(block);
                   text && simpleTextPrefab) {
            simpleTextPrefab->Show(text);
            simpleTextPrefab->Object()->SetActive(true);
        } else if (const auto timer = std::dynamic_pointer_cast<TimerData>(block); timer && timerPrefab) {
            timerPrefab->Show(timer);
            timerPrefab->Object()->SetActive(true);
        }
    }
    if ((vertical || horizontal) && bottomSheetButtonsMediator) {
        bottomSheetButtonsMediator->Initialize(vertical, horizontal);
    }
}

} // namespace Vexlin
