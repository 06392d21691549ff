/*
 * Shows one search entry and forwards its three buttons to callbacks given by the owner. The
 * buttons are wired once in Awake, while Init may run again to give the same item another entry.
 */
#include "features/collection/presentation/search/SearchHistoryItem.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Search {

void SearchHistoryItem::Awake() {
    // The lambdas read the members at click time, so callbacks replaced by a later Init take
    // effect without subscribing again.
    selectButton->Clicked.Add(this, [this] { Call(onSelect); });
    pinButton->Clicked.Add(this, [this] { Call(onPin); });
    removeButton->Clicked.Add(this, [this] { Call(onRemove); });
}

void SearchHistoryItem::OnDestroy() {
    onSelect = {};
    onPin = {};
    onRemove = {};
}

// An empty callback is skipped, which covers clicks before Init and after OnDestroy.
void SearchHistoryItem::Call(const OwnedCallback<>& callback) {
    // A copy: the callback may rebuild the list, and this item with it.
    if (const OwnedCallback<> call = callback) {
        call();
    }
}

void SearchHistoryItem::Init(const SearchData& data, OwnedCallback<> onSelectCb, OwnedCallback<> onPinCb,
                             OwnedCallback<> onRemoveCb) {
    onSelect = std::move(onSelectCb);
    onPin = std::move(onPinCb);
    onRemove = std::move(onRemoveCb);
    termText->SetText(data.DisplayTerm);
    SetPinnedStatus(data.Pinned);
}

// The two lists are switched in opposition, so an object belongs in only one of them. Null entries
// are skipped.
void SearchHistoryItem::SetPinnedStatus(bool isPinned) {
    for (const Ref<SceneObject>& shown : pinnedObjects) {
        if (shown) {
            shown->SetActive(isPinned);
        }
    }
    for (const Ref<SceneObject>& shown : unpinnedObjects) {
        if (shown) {
            shown->SetActive(!isPinned);
        }
    }
}

} // namespace Vexlin::Search
