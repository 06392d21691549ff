#pragma once

#include "ui/widgets/tabs/BaseTabItem.h"

namespace Vexlin {
class RoosterItem;
} // namespace Vexlin

namespace Vexlin::Progression {

/// The button of a season's tab, with a badge of the levels waiting to be claimed beside its title.
class ProgressionTabItem : public BaseTabItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseTabItem::BaseTabItem;

    /// Without a count the badge hides.
    void SetCounter(std::optional<int> counter) override;

private:
    AUTHORED_REQUIRED(RoosterItem, rooster);
};

} // namespace Vexlin::Progression
