#pragma once

#include "ui/scroll/ScrollCell.h"

namespace Vexlin {

/// A row of a recycling list. Its height follows its content, and the list places it by that height.
class RecycleScrollCell : public ScrollCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollCell::ScrollCell;

    /// Raised with the cell itself whenever its size changes.
    Event<Ref<RecycleScrollCell>> CellResized;

protected:
    void OnDimensionsChange() override { CellResized.Raise(this); }
};

} // namespace Vexlin
