/*
 * Connects the card and avatar pickers on the popup's tabs to the one list kept by the base class.
 * When the popup is shown, each tab's picker gets its starting items, and the popup subscribes to
 * the picker's count changes. From then on a pick travels from the picker through a count handler
 * into the base's `OnItemCountChanged`, which updates the list and calls back into
 * `OnSetSelection` with new limits. Removal runs the other way, from the list to the picker that
 * holds the item.
 */
#include "features/collection/presentation/selection/ItemsSelectionPopupController.h"

#include "cards/selection/ItemsSelectionTabs.h"
#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "features/customization/presentation/AvatarsSelectionController.h"

namespace Vexlin::Collection {

using Customization::AvatarCustomizationDefinition;
using Redemption::RedeemableItemData;
using Redemption::RedeemableItemDataPtr;
using Kind = RedeemableItemData::Type;

// The base class keeps the options under their general type, so the tab options are reached by a
// cast. The result is null before the first showing, or when the options are of another type, and
// the callers then set up no tab.
std::shared_ptr<RedeemableItemsSelectionPopupData> ItemsSelectionPopupController::TabbedData() const {
    return std::dynamic_pointer_cast<RedeemableItemsSelectionPopupData>(data);
}

// Only a found picker is kept: while the lookup yields null, the next call asks the tab bar again.
// The callers therefore check the result each time.
Ref<Customization::AvatarsSelectionController> ItemsSelectionPopupController::AvatarsSelectionController() {
    if (!avatarsSelectionController) {
        avatarsSelectionController =
            tabBarIntegrationController
                ->GetItemsSelectionController<Customization::AvatarsSelectionController>();
    }
    return avatarsSelectionController;
}

Ref<CollectiblesSelectionController> ItemsSelectionPopupController::CollectiblesSelectionController() {
    if (!collectiblesSelectionController) {
        collectiblesSelectionController =
            tabBarIntegrationController
                ->GetItemsSelectionController<Collection::CollectiblesSelectionController>();
    }
    return collectiblesSelectionController;
}

// `showing` is still true here only when neither button has reported yet, so `OnComplete` is not
// called a second time after Accept or Cancel.
void ItemsSelectionPopupController::OnClosed() {
    RedeemableItemsSelectionPopupControllerBase::OnClosed();
    // Closed by the user before Cancel or Accept: the caller hears it as a cancel.
    if (showing) {
        OnCancelClicked();
    }
    if (const Ref<Collection::CollectiblesSelectionController> cards = CollectiblesSelectionController()) {
        cards->CancelSelection(true);
    }
}

// A tab's limit covers its own picks too, so only the other kinds are subtracted. With a limit of
// 5 and a list of 2 avatars and 1 card, the card tab may hold 5 - 2 = 3 and the avatar tab 5 - 1 =
// 4. Without a limit both tabs get none.
void ItemsSelectionPopupController::OnSetSelection(std::optional<int> max) {
    const auto share = [&](Kind kind) {
        return max ? std::optional(*max - CountOfOtherKinds(kind)) : std::nullopt;
    };
    if (const auto avatars = AvatarsSelectionController()) {
        avatars->SetMaxCount(share(Kind::Avatar));
    }
    if (const auto cards = CollectiblesSelectionController()) {
        cards->SetMaxCount(share(Kind::Collectible));
    }
}

int ItemsSelectionPopupController::ShowTabs() {
    const auto tabbed = TabbedData();
    const Ref<Customization::AvatarsSelectionController> avatars = AvatarsSelectionController();
    if (!tabbed || !avatars || !tabbed->AvatarsData) {
        return 0;
    }
    // The list already holds the starting avatars: the tab's own changes while it is set to them are not
    // counted again. One subscription, however often the popup is shown.
    avatars->OnItemCountChanged.RemoveAll(this);
    StringMap<int> blocked;
    if (tabbed->AvatarsData->BlockedItems) {
        for (const QString& id : *tabbed->AvatarsData->BlockedItems) {
            blocked.Set(id, 1);
        }
    }
    DisplayableItems::DisplayableItemSelectionController::Selection selected;
    if (tabbed->SelectedItems) {
        for (const RedeemableItemDataPtr& item : *tabbed->SelectedItems) {
            if (item && item->ItemType() == Kind::Avatar && item->AvatarDefinition()) {
                // The entry holds a pointer to const while the selection takes a non-const one;
                // the cast makes no copy, so both share the same definition. An avatar goes in
                // with a count of 1, whereas a card goes in with its entry's own count.
                selected.append(
                    {std::const_pointer_cast<AvatarCustomizationDefinition>(item->AvatarDefinition()), 1});
            }
        }
    }
    avatars->SetBlockedItems(blocked);
    avatars->SetSelectedItems(selected);
    avatars->OnItemCountChanged.Add(this, &ItemsSelectionPopupController::OnAvatarCountChanged);
    return 1;
}

Task<int> ItemsSelectionPopupController::ShowTabsAsync() {
    const auto tabbed = TabbedData();
    const Ref<Collection::CollectiblesSelectionController> cards = CollectiblesSelectionController();
    if (!tabbed || !cards || !tabbed->CollectiblesData) {
        co_return 0;
    }
    // Keeps "no starting list" apart from "a starting list without cards": the first stays empty
    // as an optional, the second becomes an empty selection.
    std::optional<CollectibleSelection> selected;
    if (tabbed->SelectedItems) {
        selected = CollectibleSelection();
        for (const RedeemableItemDataPtr& item : *tabbed->SelectedItems) {
            if (item && item->ItemType() == Kind::Collectible && item->Collectible()) {
                selected->append({item->Collectible(), item->Count()});
            }
        }
    }
    // Kept in a member, not a local, because `CollectiblesSelectionData()` hands it out while the
    // picking runs.
    collectiblesSelectionData =
        CollectiblesSelectionPopupData::PickerData(*tabbed->CollectiblesData, *tabbed, std::move(selected));
    // Subscribed before the await, since the picks arrive while the picking is still running.
    // Removing the old subscription first keeps a second showing from counting each pick twice.
    cards->OnItemCountChanged.RemoveAll(this);
    cards->OnItemCountChanged.Add(this, &ItemsSelectionPopupController::OnCollectibleCountChanged);
    co_await cards->SelectCollectiblesAsync(collectiblesSelectionData, true);
    co_return 1;
}

// The lambda captures by reference, which holds because the base calls it before this method
// returns. It runs only when the card is not listed yet, and the new entry then starts with
// `change` as its count.
void ItemsSelectionPopupController::OnCollectibleCountChanged(const Collectibles::CollectibleModelPtr& card,
                                                              int change) {
    OnItemCountChanged(Kind::Collectible, card ? card->Id() : QString(), change,
                       [&] { return std::make_shared<RedeemableItemData>(card, change); });
}

void ItemsSelectionPopupController::OnAvatarCountChanged(
    const DisplayableItems::DisplayableItemModelPtr& item, int change) {
    const auto avatar = std::dynamic_pointer_cast<const AvatarCustomizationDefinition>(item);
    OnItemCountChanged(Kind::Avatar, avatar ? avatar->Id() : QString(), change,
                       [&] { return std::make_shared<RedeemableItemData>(avatar, change); });
}

// The base has already taken the entry out of its list. If a picker answers with a negative count
// change, `OnItemCountChanged` finds no such entry and drops it, so nothing is subtracted twice.
void ItemsSelectionPopupController::OnItemRemoved(const RedeemableItemDataPtr& item) {
    if (!item) {
        return;
    }
    // The whole entry left the list, so every copy it counted is unpicked.
    const int copies = std::max(1, item->Count());
    // An entry with a count of 3 leads to three `RemoveItem` calls with the same id, and one with
    // a count of 0 still leads to one.
    for (int copy = 0; copy < copies; ++copy) {
        if (item->ItemType() == Kind::Collectible && item->Collectible()) {
            if (const auto cards = CollectiblesSelectionController()) {
                cards->RemoveItem(item->Collectible()->Id());
            }
        } else if (item->ItemType() == Kind::Avatar && item->AvatarDefinition()) {
            if (const auto avatars = AvatarsSelectionController()) {
                avatars->RemoveItem(item->AvatarDefinition()->Id());
            }
        }
    }
}

} // namespace Vexlin::Collection
