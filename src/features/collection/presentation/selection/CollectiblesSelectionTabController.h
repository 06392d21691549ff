#pragma once

#include "cards/selection/ItemsSelectionTabs.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"

namespace Vexlin::Collection {

/// The card tab of a selection popup. The popup starts its picker, so the tab starts nothing itself.
class CollectiblesSelectionTabController
    : public DisplayableItems::ItemsSelectionTabController<CollectiblesSelectionController> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init() override {}
};

} // namespace Vexlin::Collection
