#pragma once

#include "cards/items/DisplayableItemController.h"
#include "cards/items/DisplayableItemSelectionController.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"

#include <QHash>

#include <memory>
#include <optional>

namespace Vexlin {
class AutoScrollView;
class LoadingScreenController;
class SortFilterView;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {

/// The input of one picking of displayable items. Pickers of a family add their own fields.
struct DisplayableItemsSelectionData {
    virtual ~DisplayableItemsSelectionData() = default;

    /// The items' creation options; the picker reads its layer types.
    DisplayableItemCreationDataPtr CreationData;
    /// At most this many owned copies of one item count when deciding whether it is fully blocked.
    std::optional<int> MaxInstanceCount;
    /// The largest total selection; none for no limit.
    std::optional<int> SelectCount;
    /// Item id to the number of its copies that may not be picked.
    std::optional<StringMap<int>> BlockedItems;
    DisplayableItemSelectionController::Selection SelectedItems;
    std::optional<CancellationToken> Token;
    /// Shared with other views; none to have the picker make its own.
    std::shared_ptr<DisplayableItemSelectionController> SelectionController;
};

using DisplayableItemsSelectionDataPtr = std::shared_ptr<DisplayableItemsSelectionData>;

/// Shows an item whose every owned copy (up to `maxInstanceCount`) is blocked as not pickable: its selection
/// layer blocked and its other layers off. True when the item is unavailable.
bool BlockIfUnavailable(const Ref<DisplayableItemController>& controller,
                        const std::optional<StringMap<int>>& blockedItems,
                        std::optional<int> maxInstanceCount,
                        const DisplayableItemCreationDataPtr& creationData);

/// The base of the grid pickers of displayable items other than cards, such as avatars and trophies: a grid
/// with a search bar, picks counted by the family's selection controller, items whose every owned copy is
/// blocked greyed out, and each change of the selection reported. A family's picker supplies the items and
/// the cells (`Refresh`), and the selection controller of its kind.
class DisplayableItemsSelectionControllerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Selection = DisplayableItemSelectionController::Selection;

    Event<DisplayableItemModelPtr, int> OnItemCountChanged;
    /// The whole selection after a change; none without a selection controller.
    Event<std::optional<Selection>> OnSelectionChanged;

    int SelectedCount() const;
    /// Starts picking with a new input record.
    void Init(const DisplayableItemsSelectionDataPtr& data);
    virtual void Reset();
    /// Before any picking, the next picking starts from `items` unless it brings a selection of its own.
    void SetSelectedItems(const Selection& items);
    /// Applies to items created from now on; before any picking, to the next one.
    void SetBlockedItems(const StringMap<int>& items);
    void RemoveItem(const QString& itemId);
    /// Before any picking, the limit of the next one unless it brings its own.
    void SetMaxCount(std::optional<int> count);

    const DisplayableItemsSelectionDataPtr& Data() const { return data; }
    const std::shared_ptr<DisplayableItemSelectionController>& GetSelectionController() const {
        return selectionController;
    }
    const QString& Search() const { return search; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Fetches and shows the items for the input record and the search.
    virtual void Refresh() = 0;
    virtual void TrackOnSearch(const QString& value) = 0;
    /// The one-time set-up of the grid; named apart from `Init(data)` so that overriding it hides nothing.
    virtual void InitGrid() = 0;
    virtual std::shared_ptr<DisplayableItemSelectionController>
    CreateSelectionController(std::optional<int> maxCount, const Selection& items) = 0;

    /// Runs the one-time set-up now, if it has not run.
    void InitView();
    /// Shows an item whose every owned copy is blocked as not pickable.
    void OnItemCreated(const Ref<DisplayableItemController>& controller);
    std::optional<Selection> CurrentSelection() const;

    Ref<AutoScrollView> GridView() const;
    Ref<LoadingScreenController> GridLoading() const;
    Ref<SceneObject> NoItemsMark() const { return noItemsMark.GetRef(); }
    Ref<SortFilterView> SortFilter() const;

    QHash<Ref<DisplayableItemController>, int> itemControllers;
    QHash<int, Ref<DisplayableItemController>> itemControllersInverted;

private:
    void OnSearchEvent(const QString& value);
    void Subscribe(const std::shared_ptr<DisplayableItemSelectionController>& controller);
    void Unsubscribe();

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(AutoScrollView, scrollView);
    AUTHORED_EXPECTED(SortFilterView, sortFilterView);
    AUTHORED_EXPECTED(SceneObject, noItemsMark);

    DisplayableItemsSelectionDataPtr data;
    std::shared_ptr<DisplayableItemSelectionController> selectionController;
    bool viewInitialized = false;
    QString search;
    std::optional<StringMap<int>> blockedItems;
    std::optional<Selection> selectedItems;
    std::optional<std::optional<int>> maxCount;
};

/// A family's grid picker: `Traits` names its `Factory` (a displayable-item factory), `Model`, `Controller`
/// and `SelectionController`. It makes and takes back the grid's items through the family's factory.
template <class Traits>
class DisplayableItemsSelectionController : public DisplayableItemsSelectionControllerBase {
public:
    using Model = typename Traits::Model;
    using Controller = typename Traits::Controller;

protected:
    /// An item for a cell, taking part in the selection; recorded under the grid index.
    Ref<Controller> CreateItem(const std::shared_ptr<Model>& model, int index, const Ref<QObject>& parent) {
        const auto factory = Traits::Factory::Instance();
        const auto options =
            std::dynamic_pointer_cast<typename Traits::CreationData>(Data() ? Data()->CreationData : nullptr);
        if (!factory) {
            return {};
        }
        const Ref<Controller> controller = factory->Create(model, options, parent, GetSelectionController());
        if (!controller) {
            return {};
        }
        itemControllers.insert(controller, index);
        itemControllersInverted.insert(index, controller);
        // The item's overlay layers exist once its view has loaded.
        controller->OnLoadComplete(this, [this, controller](auto&&...) { OnItemCreated(controller); });
        return controller;
    }

    /// Gives the item of a cell that went away back to the factory.
    void ReleaseItem(int index) {
        const Ref<DisplayableItemController> controller = itemControllersInverted.take(index);
        if (!controller) {
            return;
        }
        itemControllers.remove(controller);
        if (const auto factory = Traits::Factory::Instance()) {
            factory->Destroy(controller);
        }
    }
};

} // namespace Vexlin::DisplayableItems
