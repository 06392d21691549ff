/*
 * Keeps the list of picked reward items for one showing and reports its end to the caller. A
 * showing copies the starting items, lets the derived class set up its tabs, and then follows the
 * count changes those tabs send. After a change, `SetSelection` brings the total, the accept
 * button and the tabs' limits back in line with the list. Cancel and Accept both clear `showing`
 * before they call `OnComplete`, and hide the popup last.
 */
#include "features/collection/presentation/selection/RedeemableItemsSelectionPopupControllerBase.h"

#include "cards/selection/ItemsSelectionTabs.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/trays/FloatingPopupController.h"

namespace Vexlin::Collection {

using Redemption::RedeemableItemData;
using Redemption::RedeemableItemDataPtr;

// Counts are changed in place through the shared pointers, so the working list and the starting
// list need entries of their own. With shared entries, `IsChanged` would compare an entry with
// itself and miss a new count. Null entries stay as null, which keeps the indexes the same.
RedeemableItems CopyOf(const RedeemableItems& source) {
    RedeemableItems copies;
    copies.reserve(source.size());
    for (const RedeemableItemDataPtr& item : source) {
        copies.append(item ? std::make_shared<RedeemableItemData>(*item) : nullptr);
    }
    return copies;
}

void RedeemableItemsSelectionPopupControllerBase::Awake() {
    FloatingPopupControllerBase::Awake();
    if (cancelButton) {
        cancelButton->Clicked.Add(this, &RedeemableItemsSelectionPopupControllerBase::OnCancelClicked);
    }
    if (acceptButton) {
        acceptButton->Clicked.Add(this, &RedeemableItemsSelectionPopupControllerBase::OnAcceptClicked);
    }
}

Task<>
RedeemableItemsSelectionPopupControllerBase::ShowAsync(std::shared_ptr<RedeemableItemsPopupData> next) {
    if (!next) {
        co_return;
    }
    ShowInternal(*next, 0);
    if (next->SelectedItems && !next->SelectedItems->isEmpty()) {
        items = CopyOf(*next->SelectedItems);
    } else {
        items.clear();
    }
    // Set before `ShowTabs`, because the tabs read their options from `data`. `next` is empty
    // after the move, so the starting items are copied above.
    data = std::move(next);
    initialItems = CopyOf(items);
    showing = true;
    cancelButton.SetActive(true);
    acceptButton.SetActive(true);
    const int shownAtOnce = ShowTabs();
    // Silent, since the starting choice is no change. It comes before the await so that the total
    // and the limits are in place while the picking runs.
    SetSelection(true);
    const int shownLater = co_await ShowTabsAsync();
    // With one tab there is nothing to switch between: 1 + 1 shows the bar, 1 + 0 hides it.
    tabBarIntegrationController->SetTabBarVisible(shownAtOnce + shownLater > 1);
}

void RedeemableItemsSelectionPopupControllerBase::SetSelection(bool silent) {
    int total = 0;
    for (const RedeemableItemDataPtr& item : items) {
        total += item ? item->Count() : 0;
    }
    const std::optional<int> max = data ? data->SelectCount : std::nullopt;
    // With a total of 3 this reads "3/5" under a limit of 5, and "3" without a limit.
    selectedCountText.SetText(max ? Format("{0}/{1}", total, *max) : QString::number(total));
    acceptButton.SetInteractable(IsChanged());
    OnSetSelection(max);
    if (!silent && data && data->OnSelectionChanged) {
        data->OnSelectionChanged(items);
    }
}

// Compares position by position, so order matters: removing the first of two items and picking it
// again turns A, B into B, A, which counts as changed.
bool RedeemableItemsSelectionPopupControllerBase::IsChanged() const {
    const bool initialEmpty = !initialItems || initialItems->isEmpty();
    if ((initialEmpty && !items.isEmpty()) || (items.isEmpty() && !initialEmpty)) {
        return true;
    }
    // Equal sizes are also what keeps the index into the starting list within range below.
    if (!initialItems || initialItems->size() != items.size()) {
        return true;
    }
    for (int index = 0; index < items.size(); ++index) {
        const RedeemableItemDataPtr& item = items[index];
        const RedeemableItemDataPtr& start = (*initialItems)[index];
        if (!item || !start || !item->Compare(*start)) {
            return true;
        }
    }
    return false;
}

// With two avatars of count 1 and one card of count 3, the answer is 2 for cards and 3 for
// avatars.
int RedeemableItemsSelectionPopupControllerBase::CountOfOtherKinds(RedeemableItemData::Type kind) const {
    int total = 0;
    for (const RedeemableItemDataPtr& item : items) {
        if (item && item->ItemType() != kind) {
            total += item->Count();
        }
    }
    return total;
}

void RedeemableItemsSelectionPopupControllerBase::OnItemCountChanged(
    RedeemableItemData::Type kind, const QString& itemId, int change,
    const std::function<RedeemableItemDataPtr()>& makeItem) {
    qsizetype existing = -1;
    // Matches on kind and id together, as an id is only compared within its kind. The search runs
    // from the end, so of two matching entries the later one is changed.
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
        if (items[index] && items[index]->ItemType() == kind && items[index]->Id() == itemId) {
            existing = index;
            break;
        }
    }
    if (change > 0 && existing < 0) {
        if (RedeemableItemDataPtr item = makeItem()) {
            items.append(std::move(item));
        }
    } else if (change > 0) {
        // A further copy of a listed item counts too.
        items[existing]->SetCount(items[existing]->Count() + change);
    } else if (change < 0 && existing >= 0) {
        const int decrease = -change;
        // An entry never stays listed with a count of 0: a change of -1 turns 3 into 2, but takes
        // an entry with a count of 1 out of the list.
        if (items[existing]->Count() > decrease) {
            items[existing]->SetCount(items[existing]->Count() - decrease);
        } else {
            items.removeAt(existing);
        }
    } else {
        // A change of 0, or a decrease of an item that is not listed, leaves the list as it was,
        // so the caller hears nothing.
        return;
    }
    SetSelection(false);
}

void RedeemableItemsSelectionPopupControllerBase::RemoveItem(int index) {
    if (index < 0 || index >= items.size() || !items[index]) {
        return;
    }
    // Taken out before the tab is told, so that a count change the tab sends in return no longer
    // finds this entry.
    const RedeemableItemDataPtr item = items.takeAt(index);
    OnItemRemoved(item);
    SetSelection(true);
}

void RedeemableItemsSelectionPopupControllerBase::HidePopupObject() {
    if (const Ref<FloatingPopupController> tray = Controller()) {
        tray->SetActive(false);
    }
}

void RedeemableItemsSelectionPopupControllerBase::OnCancelClicked() {
    showing = false;
    // Restores a copy, so `initialItems` keeps its own entries and `Items()` answers the starting
    // choice after a cancel.
    items = initialItems ? CopyOf(*initialItems) : RedeemableItems();
    if (data && data->OnComplete) {
        data->OnComplete(std::nullopt, GeneralResponseCode::CANCELLED, "Cancelled");
    }
    HidePopupObject();
}

void RedeemableItemsSelectionPopupControllerBase::OnAcceptClicked() {
    showing = false;
    if (data && data->OnComplete) {
        data->OnComplete(items, GeneralResponseCode::SUCCESS, {});
    }
    HidePopupObject();
}

} // namespace Vexlin::Collection
