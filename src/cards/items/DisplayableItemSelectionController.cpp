/*
 * Tracks how many copies of each item are selected, keyed by model id, and keeps the selection
 * layers of registered controllers in step. A change arrives from a controller's event or as
 * models to select, and ends in SetCount, which stores the number, updates the layers and then
 * raises the events. Records and counts are stored apart: a record holds the model and the
 * controllers showing it, while a count occupies a reusable slot only as long as it is above zero.
 * An item can therefore stay selected with no controller registered.
 */
#include "cards/items/DisplayableItemSelectionController.h"

#include "cards/items/DisplayableItemController.h"
#include "engine/events/EngineLog.h"

namespace Vexlin::DisplayableItems {

namespace {

// Gives an empty id for a null controller or one without a model; ApplySelectionChange refuses
// that id.
QString IdOf(const Ref<DisplayableItemController>& controller) {
    const auto model = controller ? controller->GetModel() : nullptr;
    return model ? model->Id() : QString();
}

} // namespace

// Looks the layers up again on each call, because a controller may rebuild its layers or hand them
// back to the pool between two calls. Controllers without a selection layer are left out, so the
// result can be shorter than `controllers`.
QList<Ref<DisplayableItemSelectionLayer>> DisplayableItemSelectionData::Layers() const {
    QList<Ref<DisplayableItemSelectionLayer>> layers;
    for (const Ref<DisplayableItemController>& controller : controllers) {
        const Ref<DisplayableItemLayerController> layerController =
            controller ? controller->LayerController() : Ref<DisplayableItemLayerController>();
        if (const auto layer = layerController ? layerController->GetLayer<DisplayableItemSelectionLayer>(
                                                     LayerType::Selection)
                                               : Ref<DisplayableItemSelectionLayer>()) {
            layers.append(layer);
        }
    }
    return layers;
}

void DisplayableItemSelectionData::ResetLayers() const {
    for (const auto& layer : Layers()) {
        layer->ForceReset();
    }
}

void DisplayableItemSelectionData::LockLayerIncrement(bool locked) const {
    for (const auto& layer : Layers()) {
        layer->ForceLockIncrement(locked);
    }
}

void DisplayableItemSelectionData::SetLayerBlocked(bool blocked) const {
    for (const auto& layer : Layers()) {
        layer->ForceSetBlocked(blocked);
    }
}

void DisplayableItemSelectionData::UpdateLayers(int count, bool locked) const {
    for (const auto& layer : Layers()) {
        layer->ForceUpdate(count, locked);
    }
}

// Takes the first layer's maximum to stand for the whole record, and gives 0 when no controller
// has a selection layer.
int DisplayableItemSelectionData::LayerMaxCount() const {
    const auto layers = Layers();
    return layers.isEmpty() ? 0 : layers.first()->MaxCount();
}

// Items passed here are selected before the caller can subscribe, so the events of this first
// selection reach no listener of theirs.
DisplayableItemSelectionController::DisplayableItemSelectionController(
    std::optional<int> maxCount, const QList<DisplayableItemModelPtr>& items) {
    SetSelectionCounts(maxCount, items);
}

DisplayableItemSelectionController::DisplayableItemSelectionController(std::optional<int> maxCount,
                                                                       const Selection& items) {
    SetSelectionCounts(maxCount, items);
}

void DisplayableItemSelectionController::SetSelectionCounts(std::optional<int> newMaxCount,
                                                            const QList<DisplayableItemModelPtr>& items) {
    // The new maximum must be in place before Reset and SelectItems, since both go through
    // SetCount, which locks the layers by it.
    maxCount = newMaxCount;
    Reset();
    if (!items.isEmpty()) {
        SelectItems(items);
    }
}

void DisplayableItemSelectionController::SetSelectionCounts(std::optional<int> newMaxCount,
                                                            const Selection& items) {
    maxCount = newMaxCount;
    Reset();
    if (!items.isEmpty()) {
        SelectItems(items);
    }
}

// Crossing the maximum concerns every item, so the lock goes to the layers of all records and not
// just to those of the item that changed.
void DisplayableItemSelectionController::RefreshMaxCount(std::optional<int> newMaxCount) {
    maxCount = newMaxCount;
    const bool atMax = GetIsAtMaxCount();
    for (const auto& [id, data] : selectionData) {
        data.LockLayerIncrement(atMax);
    }
}

void DisplayableItemSelectionController::Register(const Ref<DisplayableItemController>& controller) {
    if (!controller) {
        EngineLog::Error(
            "DisplayableItemSelectionController.Register :  invalid displayable item controller");
        return;
    }
    const QString id = IdOf(controller);
    if (!selectionData.Contains(id)) {
        selectionData.Set(id, DisplayableItemSelectionData(
                                  std::dynamic_pointer_cast<IDisplayableItemModel>(controller->GetModel())));
    }
    // Found only after the insertion above, which guarantees that there is a record to
    // dereference.
    DisplayableItemSelectionData& data = *selectionData.Find(id);
    if (!data.controllers.contains(controller)) {
        data.controllers.append(controller);
    }
    // A controller that registers late, for instance when its item scrolls back into view, takes
    // over the count already stored for the id.
    if (const Ref<DisplayableItemLayerController> layers = controller->LayerController()) {
        if (const auto layer = layers->GetLayer<DisplayableItemSelectionLayer>(LayerType::Selection)) {
            layer->ForceUpdate(CountOf(id), GetIsAtMaxCount());
        }
    }
    controller->OnSelectionChanged.Add(this, &DisplayableItemSelectionController::HandleOnSelectionChanged);
}

// Drops the controller but keeps the record and its count, so the selection outlives the view. The
// id is read from the controller's current model, so call this while it still holds the model it
// registered with; otherwise the old record keeps the controller.
void DisplayableItemSelectionController::Unregister(const Ref<DisplayableItemController>& controller) {
    if (!controller) {
        EngineLog::Error(
            "DisplayableItemSelectionController.Unregister :  invalid displayable item controller");
        return;
    }
    const QString id = IdOf(controller);
    if (DisplayableItemSelectionData* data = selectionData.Find(id)) {
        data->controllers.removeAll(controller);
    } else {
        EngineLog::Error("DisplayableItemSelectionController.Unregister : unregistering controller with no "
                         "selection data! id=" +
                         id);
    }
    controller->OnSelectionChanged.Remove(this,
                                          &DisplayableItemSelectionController::HandleOnSelectionChanged);
}

void DisplayableItemSelectionController::HandleOnSelectionChanged(Ref<DisplayableItemController> controller,
                                                                  int amount, int /*total*/) {
    ApplySelectionChange(IdOf(controller), amount);
}

// `amount` is a change, not a new total: with 2 selected, -1 stores 1. An id without a record
// changes nothing and gives false.
bool DisplayableItemSelectionController::ApplySelectionChange(const QString& itemId, int amount) {
    if (itemId.isEmpty()) {
        EngineLog::Error(ClassName() +
                         ".ApplySelectionChange : selection data could be found for invalid id=null");
        return false;
    }
    if (!selectionData.Contains(itemId)) {
        EngineLog::Error(
            ClassName() +
            ".ApplySelectionChange : selection data not found! this should not happen. id=" + itemId);
        return false;
    }
    SetCount(itemId, CountOf(itemId) + amount);
    return true;
}

// Sets the counts to zero but keeps the records, so registered controllers stay attached. The
// events are raised for each record, even one whose count was already zero.
void DisplayableItemSelectionController::Reset() {
    // Listeners may select items while this runs; the walk covers the records there were when it began.
    const QList<QString> ids = selectionData.Keys();
    for (const QString& id : ids) {
        if (const DisplayableItemSelectionData* data = selectionData.Find(id)) {
            data->ResetLayers();
            SetCount(id, 0);
        }
    }
}

void DisplayableItemSelectionController::SetCount(const QString& itemId, int count) {
    const int previous = CountOf(itemId);
    // Read before the count is stored, so that the comparison further down can tell whether this
    // change crossed the maximum in either direction.
    const bool wasAtMax = GetIsAtMaxCount();
    if (count > 0) {
        StoreCount(itemId, count);
    } else {
        RemoveCount(itemId);
    }
    const DisplayableItemSelectionData* data = selectionData.Find(itemId);
    if (!data) {
        return;
    }
    data->UpdateLayers(count, GetIsAtMaxCount());
    // The other items' layers need a new lock state only when the maximum was reached or left;
    // this item's layers have just received theirs.
    if (GetIsAtMaxCount() != wasAtMax) {
        RefreshMaxCount(maxCount);
    }
    UpdateBlocked(itemId);
    // Copied out of the record, so that the second event does not read `data` after listeners of
    // the first may have changed the records.
    const DisplayableItemModelPtr model = data->Model;
    OnItemCountChanged.RaiseGuarded(model, count - previous);
    OnSelectionChanged.RaiseGuarded(itemId, model, count, GetSelectedCount());
}

// Blocks the layers once the count comes within BlockedCount of the layer maximum. With a maximum
// of 4 and a BlockedCount of 1, they are blocked from 3 selected copies on; a BlockedCount of 0
// never blocks.
void DisplayableItemSelectionController::UpdateBlocked(const QString& itemId) {
    const DisplayableItemSelectionData* data = selectionData.Find(itemId);
    if (!data) {
        return;
    }
    data->SetLayerBlocked(data->BlockedCount >= 1 &&
                          CountOf(itemId) >= data->LayerMaxCount() - data->BlockedCount);
}

// Each occurrence of a model counts as one copy, matched by id: A, B, A selects A twice and B
// once. Null models are skipped.
void DisplayableItemSelectionController::SelectItems(const QList<DisplayableItemModelPtr>& toSelect) {
    OrderedMap<QString, std::pair<DisplayableItemModelPtr, int>> selections;
    for (const DisplayableItemModelPtr& model : toSelect) {
        if (!model) {
            continue;
        }
        const int before = selections.Contains(model->Id()) ? selections.Find(model->Id())->second : 0;
        selections.Set(model->Id(), {model, before + 1});
    }
    SelectItems(selections);
}

// Takes the counts as given. If an id occurs twice, the later count replaces the earlier one
// instead of adding to it.
void DisplayableItemSelectionController::SelectItems(const Selection& toSelect) {
    OrderedMap<QString, std::pair<DisplayableItemModelPtr, int>> selections;
    for (const auto& [model, count] : toSelect) {
        if (model) {
            selections.Set(model->Id(), {model, count});
        }
    }
    SelectItems(selections);
}

// Sets absolute counts and leaves items outside the map as they were, so callers wanting a fresh
// selection run Reset first. An id that no controller has registered gets a record here, which
// lets items be selected before they are shown.
void DisplayableItemSelectionController::SelectItems(
    const OrderedMap<QString, std::pair<DisplayableItemModelPtr, int>>& selections) {
    for (const auto& [id, selection] : selections) {
        if (!selectionData.Contains(id)) {
            selectionData.Set(id, DisplayableItemSelectionData(selection.first));
        }
        SetCount(id, selection.second);
    }
}

// Clears the old selection even when `items` is empty. The target is capped by what is owned: with
// 3 and 2 owned, a request for 4 gives 4, a request for 9 gives 5, and no request takes all 5.
void DisplayableItemSelectionController::AutoSelect(const QList<DisplayableItemModelPtr>& items,
                                                    std::optional<int> numRequired) {
    Reset();
    QList<int> owned = CreateOwnedCountList(items);
    if (owned.isEmpty()) {
        return;
    }
    int target = std::accumulate(owned.cbegin(), owned.cend(), 0,
                                 [](int sum, int count) { return sum + std::max(count, 0); });
    if (numRequired) {
        target = std::min(*numRequired, target);
    }
    AutoSelectByQuorrin(items, target, owned);
}

QList<int>
DisplayableItemSelectionController::CreateOwnedCountList(const QList<DisplayableItemModelPtr>& items) {
    QList<int> owned;
    for (const DisplayableItemModelPtr& item : items) {
        // A null item still gets an entry, because the picking loop pairs both lists by index; its
        // 0 keeps it from being picked.
        owned.append(item ? item->OwnedCount() : 0);
    }
    return owned;
}

// Picks one copy at a time, passing over an item while its right neighbour has more left, which
// evens out what remains. With 2 and 3 owned and 3 required, it picks the second, the first, then
// the second again, leaving 1 of each. `ownedCountList` is used up along the way.
void DisplayableItemSelectionController::AutoSelectByQuorrin(const QList<DisplayableItemModelPtr>& items,
                                                             std::optional<int> numItemsRequired,
                                                             QList<int>& ownedCountList) {
    QList<DisplayableItemModelPtr> picked;
    const qsizetype length = std::min(items.size(), ownedCountList.size());
    qsizetype i = 0;
    // Past the end of the list nothing more is owned, whatever was asked for.
    while (i < length && (!numItemsRequired || picked.size() < *numItemsRequired)) {
        const bool last = i == length - 1;
        // The last item has no neighbour to compare with, so 0 lets it be picked whenever a copy
        // is left.
        const int difference = last ? 0 : ownedCountList[i] - ownedCountList[i + 1];
        if (difference < 0 || ownedCountList[i] < 1) {
            ++i;
            continue;
        }
        picked.append(items[i]);
        --ownedCountList[i];
        // After a pick from a larger pile, or from the last item, the walk restarts, since an item
        // passed over earlier may now qualify. Between equal piles it moves on, so the neighbour
        // has its turn.
        i = difference > 0 || last ? 0 : i + 1;
    }
    SelectItems(picked);
}

// Tells an unknown id, which gives no value, from a known item with nothing selected, which gives
// 0.
std::optional<int> DisplayableItemSelectionController::GetSelectedCount(const QString& itemId) const {
    if (!selectionData.Contains(itemId)) {
        return std::nullopt;
    }
    return CountOf(itemId);
}

// Adds up copies, not distinct items: two of A and one of B give 3.
int DisplayableItemSelectionController::GetSelectedCount() const {
    int total = 0;
    for (const auto& [id, count] : Counts()) {
        total += count;
    }
    return total;
}

// Follows slot order, which is not always the order of selection, as a new item may fill a slot
// freed earlier.
DisplayableItemSelectionController::Selection DisplayableItemSelectionController::GetSelectedModels() const {
    Selection selected;
    for (const auto& [id, count] : Counts()) {
        if (const DisplayableItemSelectionData* data = selectionData.Find(id)) {
            selected.append({data->Model, count});
        }
    }
    return selected;
}

// Repeats each model once per selected copy, so A with 2 and B with 1 becomes A, A, B.
QList<DisplayableItemModelPtr> DisplayableItemSelectionController::GetFlattenedSelectedModels() const {
    QList<DisplayableItemModelPtr> flattened;
    for (const auto& [model, count] : GetSelectedModels()) {
        for (int copy = 0; copy < count; ++copy) {
            flattened.append(model);
        }
    }
    return flattened;
}

int DisplayableItemSelectionController::CountOf(const QString& itemId) const {
    for (const auto& slot : countSlots) {
        if (slot && slot->first == itemId) {
            return slot->second;
        }
    }
    return 0;
}

// Overwrites the id's own slot if it has one, so an id never holds two. Otherwise the most
// recently freed slot is used before the list grows: after A, B, C with B removed, a new D lands
// between A and C.
void DisplayableItemSelectionController::StoreCount(const QString& itemId, int count) {
    for (auto& slot : countSlots) {
        if (slot && slot->first == itemId) {
            slot->second = count;
            return;
        }
    }
    if (!freeSlots.isEmpty()) {
        countSlots[freeSlots.takeLast()] = std::pair(itemId, count);
    } else {
        countSlots.append(std::pair(itemId, count));
    }
}

void DisplayableItemSelectionController::RemoveCount(const QString& itemId) {
    for (qsizetype index = 0; index < countSlots.size(); ++index) {
        if (countSlots[index] && countSlots[index]->first == itemId) {
            // The slot is emptied in place, so the indexes in `freeSlots` stay valid. Each of them
            // must name an empty slot, or StoreCount would overwrite a live count.
            countSlots[index].reset();
            freeSlots.append(static_cast<int>(index));
            return;
        }
    }
}

QList<std::pair<QString, int>> DisplayableItemSelectionController::Counts() const {
    QList<std::pair<QString, int>> counts;
    for (const auto& slot : countSlots) {
        if (slot) {
            counts.append(*slot);
        }
    }
    return counts;
}

} // namespace Vexlin::DisplayableItems
