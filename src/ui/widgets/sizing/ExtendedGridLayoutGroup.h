#pragma once

#include "engine/geometry/GridLayoutGroup.h"

namespace Vexlin {

/// A grid that centres its incomplete last line.
class ExtendedGridLayoutGroup : public GridLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExtendedGridLayoutGroup(QQuickItem* parent = nullptr);

    OBSERVABLE(bool, center, Center, true);

protected:
    Vector2 CellPosition(int index, const Shape& shape) const override;

private:
    /// How many cells a full line has, even if the only line is not full.
    int LineCapacity(const Shape& shape) const;
};

} // namespace Vexlin
