#pragma once

#include "engine/geometry/GridLayoutGroup.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

namespace Vexlin {

/// A value for the width or the height of a grid's cells.
class GridLayoutEnhanceableData : public RectTransformEnhanceableValue {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LayoutProperty { CellSizeX, CellSizeY };
    Q_ENUM(LayoutProperty)

    void ApplyValue(float level, GridLayoutGroup& grid) const {
        Vector2 size = grid.CellSize();
        (property == LayoutProperty::CellSizeX ? size.x : size.y) = GetValueAtLevel(level);
        grid.SetCellSize(size);
    }

private:
    AUTHORED(LayoutProperty, property);
};

} // namespace Vexlin
