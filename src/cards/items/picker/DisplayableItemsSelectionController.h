#pragma once

#include "cards/items/DisplayableItemController.h"
#include "cards/items/DisplayableItemSelectionController.h"

namespace Vexlin {
class AutoScrollView;
class LoadingScreenController;
class SortFilterView;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {

/// What a grid picker of shown items starts from. Pickers of one family add their own fields.
struct DisplayableItemsSelectionData {
    virtual ~DisplayableItemsSelectionData() = default;

    DisplayableItemCreationDataPtr CreationData;
    /// At most this many owned copies of one item count when judging whether it is wholly blocked.
    std::optional<int> MaxInstanceCount;
    /// The largest selection; none for no limit.
    std::optional<int> SelectCount;
    /// Item id to the number of its copies that may not be picked.
    std::optional<QHash<QString, int>> BlockedItems;
    DisplayableItemSelectionController::Selection SelectedItems;
    std::optional<CancellationToken> Token;
    /// Shared with other views of the same choice; none to have the picker make its own.
    std::shared_ptr<DisplayableItemSelectionController> SelectionController;
};

using DisplayableItemsSelectionDataPtr = std::shared_ptr<DisplayableItemsSelectionData>;

/// The base of the grid pickers of shown items other than cards (avatars, trophies): a searchable grid whose
/// picks a family's selection controller counts, which greys out items whose every copy is blocked and
/// reports every change of the selection. A picker of one family fetches and shows the items.
class DisplayableItemsSelectionController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Selection = DisplayableItemSelectionController::Selection;
    using Component::Component;

    /// An item's picked count changed by the amount.
    Event<DisplayableItemModelPtr, int> OnItemCountChanged;
    /// The whole selection after a change.
    Event<Selection> OnSelectionChanged;

    int SelectedCount() const;
    /// Starts picking anew from the record.
    void Init(const DisplayableItemsSelectionDataPtr& newData);
    void SetSelectedItems(const Selection& items);
    void SetBlockedItems(const QHash<QString, int>& items);
    /// Takes one copy of the item out of the selection.
    void RemoveItem(const QString& itemId);
    void SetMaxCount(std::optional<int> count);

protected:
    /// Fetches and shows the items for the record and the search.
    virtual Task<> Refresh() = 0;
    virtual void TrackOnSearch(const QString& value) = 0;
    /// The one-time set-up of the grid.
    virtual void Init() = 0;
    virtual std::shared_ptr<DisplayableItemSelectionController>
    CreateSelectionController(std::optional<int> maxCount, const Selection& items) = 0;
    virtual void Reset();

    void Awake() override;
    void OnDestroy() override;
    /// Runs the one-time set-up now, if it has not run.
    void InitView();
    /// Greys out an item whose every copy is blocked.
    void OnItemCreated(const Ref<DisplayableItemController>& controller);
    Selection CurrentSelection() const;

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(AutoScrollView, scrollView);
    AUTHORED_REF(SortFilterView, sortFilterView);
    AUTHORED_REF(SceneObject, noItemsMark);

    DisplayableItemsSelectionDataPtr data;
    std::shared_ptr<DisplayableItemSelectionController> selectionController;
    QHash<const DisplayableItemController*, int> itemControllers;
    QHash<int, Ref<DisplayableItemController>> itemControllersInverted;
    QString search;

private:
    void HandleSearch(QString value);
    void HandleCountChanged(DisplayableItemModelPtr model, int change) {
        OnItemCountChanged.RaiseGuarded(model, change);
    }
    void HandleSelectionChanged(QString, DisplayableItemModelPtr, int, int) {
        OnSelectionChanged.RaiseGuarded(CurrentSelection());
    }
    void Unsubscribe();

    bool viewInitialized = false;
    std::optional<QHash<QString, int>> blockedItems;
};

} // namespace Vexlin::DisplayableItems
