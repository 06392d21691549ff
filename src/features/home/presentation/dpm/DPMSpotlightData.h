#pragma once

#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "features/store/data/StoreModels.h"

#include <memory>

namespace Vexlin::Home {

/// What a direct-purchase product remembers of the user's choices: the tier picked last and, for each
/// tier, the reward its list was left on.
struct DPMProductState {
    /// Empty until a tier has been picked.
    QString SelectedStoreItemId;
    int SelectedStoreItemIndex = -1;
    StringMap<int> ScrollIndices;
};

using DPMProductStatePtr = std::shared_ptr<DPMProductState>;
/// Product id to its state. Whoever makes the records owns it; every item shown a record reads and writes it.
using DPMProductStateMap = StringMap<DPMProductStatePtr>;
using DPMProductStateMapPtr = std::shared_ptr<DPMProductStateMap>;

/// One page of the direct-purchase spotlight: a product, its place in the module's list, and what the item
/// does with its tier strip's scroll position when it shows the page.
struct DPMSpotlightData : FeatureSpotlightData {
    enum class ButtonScrollPosition {
        /// The strip stays where rebuilding left it.
        Reset = 0,
        /// The strip scrolls the selected tier into view.
        GoToButton = 1,
        /// The strip gets back the position it had before it was rebuilt.
        Restore = 2
    };

    DPMSpotlightData(Store::ProductPtr model, int index, ButtonScrollPosition buttonScrollPosition,
                     DPMProductStateMapPtr productStateMap)
        : Product(std::move(model)), Index(index), ScrollPosition(buttonScrollPosition),
          ProductStateMap(std::move(productStateMap)) {}

    Store::ProductPtr Product;
    int Index = 0;
    ButtonScrollPosition ScrollPosition = ButtonScrollPosition::Reset;
    DPMProductStateMapPtr ProductStateMap;
};

using DPMSpotlightDataPtr = std::shared_ptr<const DPMSpotlightData>;

} // namespace Vexlin::Home
