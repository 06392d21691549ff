#pragma once

#include "cards/selection/ItemsSelectionTabs.h"
#include "features/customization/presentation/AvatarsSelectionController.h"

namespace Vexlin::Customization {

/// The avatar tab of a selection popup: it starts its avatar picker on its list, and is offered only while
/// customizing avatars is on.
class AvatarsSelectionTabController
    : public DisplayableItems::ItemsSelectionTabController<AvatarsSelectionController> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init() override;
    bool GetStateOfTab() const override;

private:
    /// An `AvatarListType`: 0 assigning, 1 the avatars one has, 2 all of them.
    AUTHORED(int, listType, static_cast<int>(AvatarListType::Mine));
};

} // namespace Vexlin::Customization
