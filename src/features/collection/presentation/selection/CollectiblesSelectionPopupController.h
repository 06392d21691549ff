#pragma once

#include "features/collection/presentation/selection/CollectiblesSelectionData.h"
#include "features/collection/presentation/selection/SelectionPopupData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"

namespace Vexlin::Collection {

class CollectiblesSelectionController;

/// The options of the floating card picker.
struct CollectiblesSelectionPopupData : SelectionPopupData<std::optional<CollectibleSelection>> {
    /// How the grid inside the popup is set up.
    struct CollectiblesSelectionData {
        std::optional<CollectionInitializationData> InitializationData;
        QList<Collectibles::CollectionMode> CollectionModes;
        int DefaultCollectionModeIndex = 0;
        std::optional<int> MaxInstanceCount;
        bool ShowEditingSelectionCounter = true;
        std::optional<StringMap<int>> BlockedCollectibles;
        AutoSelectFunction OnAutoSelect;
        /// The picker reports its changes here, not through the popup's own `OnSelectionChanged`.
        OwnedCallback<const std::optional<CollectibleSelection>&> OnSelectionChanged;
        std::shared_ptr<Collectibles::CollectibleSelectionController> CollectibleSelectionController;
    };

    CollectiblesSelectionData CollectiblesData;

    /// The picker's input for one picking from a popup's grid options, limits and starting choice.
    template <class TItems>
    static CollectiblesSelectionDataPtr PickerData(const CollectiblesSelectionData& grid,
                                                   const SelectionPopupData<TItems>& popup,
                                                   std::optional<CollectibleSelection> selected) {
        CollectiblesSelectionDataPtr picking = FromGrid(grid);
        picking->SelectCount = popup.SelectCount;
        picking->MinimumSelectCount = popup.MinimumSelectCount;
        picking->AcceptOnAnyCollectible = popup.AcceptOnAnyItem;
        picking->SelectedCollectibles = std::move(selected);
        picking->CancellationToken = popup.CancellationToken;
        return picking;
    }

private:
    static CollectiblesSelectionDataPtr FromGrid(const CollectiblesSelectionData& grid);
};

using CollectiblesSelectionPopupDataPtr = std::shared_ptr<CollectiblesSelectionPopupData>;

/// A floating tray around the card picker: it runs one picking for each showing and reports how it ended
/// once the tray has closed.
class CollectiblesSelectionPopupController : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Returns at once; the end reaches `data.OnComplete`.
    void Show(CollectiblesSelectionPopupDataPtr data, bool forceRefresh) {
        ShowAsync(std::move(data), forceRefresh);
    }

protected:
    void OnClosed() override;

private:
    Task<> ShowAsync(CollectiblesSelectionPopupDataPtr data, bool forceRefresh);
    bool IsShown() const;

    AUTHORED_REQUIRED(CollectiblesSelectionController, collectiblesSelectionController);

    CollectiblesSelectionDataPtr collectiblesSelectionData;
    bool applied = false;
};

} // namespace Vexlin::Collection
