#pragma once

#include "engine/geometry/LayoutGroup.h"

namespace Vexlin {

/// Children in cells of one size, filled row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Q_ENUM(Constraint)

    explicit GridLayoutGroup(QQuickItem* parent = nullptr);

    OBSERVABLE(Vexlin::Vector2, cellSize, CellSize, Vector2(100, 100));
    OBSERVABLE(Vexlin::Vector2, spacing, Spacing, Vector2());
    OBSERVABLE(Qt::Corner, startCorner, StartCorner, Qt::TopLeftCorner);
    /// The direction in which the first cells follow one another.
    OBSERVABLE(Qt::Orientation, startAxis, StartAxis, Qt::Horizontal);
    /// `Flexible` takes as many columns as fit.
    OBSERVABLE(Constraint, constraint, GridConstraint, Constraint::Flexible);
    OBSERVABLE(int, constraintCount, ConstraintCount, 2);

protected:
    /// The cells in use: how many follow one another along the start axis, and how many such lines there are.
    struct Shape {
        int perLine = 1;
        int lines = 0;
    };

    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    /// Where cell `index` starts, from the group's top left.
    virtual Vector2 CellPosition(int index, const Shape& shape) const;

    /// How many cells a line has room for.
    int CellsPerLine() const;
    Axis MainAxis() const;
    /// Whether the cells run against the axis, from the right or from the bottom.
    bool IsMirrored(Axis axis) const;

private:
    Shape CurrentShape() const;
    float LengthOf(int cells, Axis axis) const;
};

} // namespace Vexlin
