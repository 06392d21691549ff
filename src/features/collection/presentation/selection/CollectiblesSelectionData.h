#pragma once

#include "cards/grids/CollectibleGridTypes.h"
#include "cards/views/CollectibleFactory.h"
#include "core/network/GeneralResponseCode.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/collection/presentation/CollectionInitializationData.h"

#include <optional>

namespace Vexlin::Collection {

class CollectionController;

/// Cards and how many copies of each, in the order they were first chosen.
using CollectibleSelection = QList<std::pair<Collectibles::CollectibleModelPtr, int>>;

/// How one card picking ended: the selection on `SUCCESS`, none otherwise.
struct CollectiblesSelectionResult {
    std::optional<CollectibleSelection> selection;
    GeneralResponseCode code = GeneralResponseCode::CANCELLED;
    QString message;

    static CollectiblesSelectionResult Cancelled() {
        return {std::nullopt, GeneralResponseCode::CANCELLED, "Cancelled"};
    }
};

/// What the cards to pick automatically are found by: the grid, the picking's selection and a token.
using AutoSelectFunction = OwnedCallback<Task<QList<Collectibles::CollectibleModelPtr>>(
    Ref<CollectionController>, std::shared_ptr<Collectibles::CollectibleSelectionController>,
    CancellationToken)>;

/// The input of one card picking that every host shares.
struct CollectiblesSelectionDataBase {
    virtual ~CollectiblesSelectionDataBase() = default;

    /// Sets up the grid; the picker writes its mode, last category and data controller back into it.
    std::optional<CollectionInitializationData> InitializationData;
    QList<Collectibles::CollectionMode> CollectionModes;
    /// The mode to open when `InitializationData` names none.
    int DefaultCollectionModeIndex = 0;
    /// At most this many owned copies count when deciding whether a card is fully blocked.
    std::optional<int> MaxInstanceCount;
    /// The most copies chosen in all; none for no limit.
    std::optional<int> SelectCount;
    std::optional<int> MinimumSelectCount;
    /// Any choice of one copy or more may be accepted, even the starting one.
    bool AcceptOnAnyCollectible = false;
    /// Card id to the number of its copies that may not be chosen.
    std::optional<StringMap<int>> BlockedCollectibles;
    std::optional<CollectibleSelection> SelectedCollectibles;
    /// Once when the picking starts, then after every change.
    OwnedCallback<const std::optional<CollectibleSelection>&> OnSelectionChanged;
    /// After each change of one card: the card, its new count and the new total.
    OwnedCallback<const Collectibles::CollectibleModelPtr&, int, int> OnCollectibleSelectionChanged;
    std::optional<CancellationToken> CancellationToken;
    /// Kept by the caller across pickings; none to have each picking make its own.
    std::shared_ptr<Collectibles::CollectibleSelectionController> SelectionController;
};

/// The input of one picking of the card picker.
struct CollectiblesSelectionData : CollectiblesSelectionDataBase {
    bool ShowEditingSelectionCounter = true;
    /// The looks of the preview of the choice; none offers no preview.
    QList<Collectibles::ViewMode> PreviewModes;
    /// None offers no automatic choice.
    AutoSelectFunction OnAutoSelect;
};

using CollectiblesSelectionDataPtr = std::shared_ptr<CollectiblesSelectionData>;

/// The total of the counts; 0 for none.
int TotalCount(const std::optional<CollectibleSelection>& selection);

} // namespace Vexlin::Collection
