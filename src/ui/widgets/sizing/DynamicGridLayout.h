#pragma once

#include "engine/geometry/GridLayoutGroup.h"

namespace Vexlin {

/// A grid with a fixed number of columns (or rows), whose cells stretch to fill a window.
class DynamicGridLayout : public GridLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The grid's own rectangle, unless another is named.
    Ref<RectTransform> GridWindow() const { return gridWindow ? gridWindow.GetRef() : GetRectTransform(); }
    void PrintLayoutInfo() const;

protected:
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    std::optional<Axis> StretchedAxis() const;
    void FitCells(Axis axis);

    AUTHORED_REF(RectTransform, gridWindow);
};

} // namespace Vexlin
