#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/events/Event.h"
#include "engine/events/Lifetime.h"
#include "engine/records/OrderedMap.h"

#include <optional>
#include <set>

namespace Vexlin::DisplayableItems {

class DisplayableItemController;
class DisplayableItemSelectionLayer;

/// What a picker knows of one item: its model, the views showing it, and how many copies cannot be picked.
class DisplayableItemSelectionData {
public:
    explicit DisplayableItemSelectionData(DisplayableItemModelPtr model) : Model(std::move(model)) {}

    // Over the selection layer of every registered view that has one.
    void ResetLayers() const;
    void LockLayerIncrement(bool locked) const;
    void SetLayerBlocked(bool blocked) const;
    void UpdateLayers(int count, bool locked) const;
    /// The maximum of the first registered view's selection layer; 0 without one.
    int LayerMaxCount() const;

    QList<Ref<DisplayableItemController>> controllers;
    DisplayableItemModelPtr Model;
    int BlockedCount = 0;

private:
    QList<Ref<DisplayableItemSelectionLayer>> Layers() const;
};

/// The selection of a picker: how many copies of each item are chosen, under an optional maximum for the
/// total, kept in step with the selection overlay of every view showing the item, however often views are
/// scrolled away and reused.
class DisplayableItemSelectionController : public LifetimeOwner {
public:
    using Selection = QList<std::pair<DisplayableItemModelPtr, int>>;

    DisplayableItemSelectionController(std::optional<int> maxCount,
                                       const QList<DisplayableItemModelPtr>& items);
    DisplayableItemSelectionController(std::optional<int> maxCount, const Selection& items);
    virtual ~DisplayableItemSelectionController() = default;

    /// An item's count changed by the delta (which may be 0).
    Event<DisplayableItemModelPtr, int> OnItemCountChanged;
    /// An item's count was set: its id, its model, its count and the new total.
    Event<QString, DisplayableItemModelPtr, int, int> OnSelectionChanged;

    void SetSelectionCounts(std::optional<int> maxCount, const QList<DisplayableItemModelPtr>& items);
    void SetSelectionCounts(std::optional<int> maxCount, const Selection& items);
    void SetSelectionCounts(const QList<DisplayableItemModelPtr>& items) {
        SetSelectionCounts(maxCount, items);
    }
    void SetSelectionCounts(const Selection& items) { SetSelectionCounts(maxCount, items); }
    void RefreshMaxCount(std::optional<int> newMaxCount);

    void Register(const Ref<DisplayableItemController>& controller);
    void Unregister(const Ref<DisplayableItemController>& controller);

    bool ApplySelectionChange(const QString& itemId, int amount);
    void Reset();
    void SelectItems(const Selection& toSelect);
    void SelectItems(const QList<DisplayableItemModelPtr>& toSelect);
    void SelectItems(const OrderedMap<QString, std::pair<DisplayableItemModelPtr, int>>& selections);
    /// Picks copies so that the owned counts left over level out, up to `numRequired` or all owned.
    void AutoSelect(const QList<DisplayableItemModelPtr>& items, std::optional<int> numRequired);
    static QList<int> CreateOwnedCountList(const QList<DisplayableItemModelPtr>& items);
    /// Stops at the end of the list when fewer copies are owned than asked for.
    void AutoSelectByQuorrin(const QList<DisplayableItemModelPtr>& items, std::optional<int> numItemsRequired,
                             QList<int>& ownedCountList);

    bool HasSelection() const { return GetSelectedCount() > 0; }
    /// None for an item never seen; 0 for one seen but not selected.
    std::optional<int> GetSelectedCount(const QString& itemId) const;
    int GetSelectedCount() const;
    bool GetIsAtMaxCount() const { return maxCount && GetSelectedCount() >= *maxCount; }
    Selection GetSelectedModels() const;
    QList<DisplayableItemModelPtr> GetFlattenedSelectedModels() const;
    DisplayableItemSelectionData* Data(const QString& itemId) { return selectionData.Find(itemId); }

protected:
    /// Names the family's controller in its messages.
    virtual QString ClassName() const { return "DisplayableItemSelectionController"; }

private:
    void HandleOnSelectionChanged(Ref<DisplayableItemController> controller, int amount, int total);
    void SetCount(const QString& itemId, int count);
    void UpdateBlocked(const QString& itemId);
    int CountOf(const QString& itemId) const;
    void StoreCount(const QString& itemId, int count);
    void RemoveCount(const QString& itemId);
    QList<std::pair<QString, int>> Counts() const;

    std::optional<int> maxCount;
    OrderedMap<QString, DisplayableItemSelectionData> selectionData;
    /// The counts of 1 or more, in their slots: a new item takes the slot freed last, so that a swapped
    /// item keeps its place in the read-back order.
    QList<std::optional<std::pair<QString, int>>> countSlots;
    QList<int> freeSlots;
};

} // namespace Vexlin::DisplayableItems
