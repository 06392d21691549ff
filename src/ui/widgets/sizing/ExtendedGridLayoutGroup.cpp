/*
 * Places cells as the base grid does, then shifts those of the last line by half the room its
 * missing cells leave.
 */
#include "ui/widgets/sizing/ExtendedGridLayoutGroup.h"

namespace Vexlin {

ExtendedGridLayoutGroup::ExtendedGridLayoutGroup(QQuickItem* parent) : GridLayoutGroup(parent) {
    connect(this, &ExtendedGridLayoutGroup::centerChanged, this, &LayoutGroup::SetDirty);
}

Vector2 ExtendedGridLayoutGroup::CellPosition(int index, const Shape& shape) const {
    Vector2 position = GridLayoutGroup::CellPosition(index, shape);
    const Axis axis = MainAxis();
    const bool inLastLine = index / shape.perLine == shape.lines - 1;
    // The base class has already centred a single line aligned at 0.5, and a second shift would
    // push it off centre.
    const bool centredAlready = shape.lines == 1 && AlignmentOn(axis) == 0.5F;
    if (Center() && inLastLine && !centredAlready) {
        // With 4 cells to a line, 3 lines and 10 children, 2 cells are empty, so the last line
        // moves by one cell and its spacing.
        const int emptyCells = LineCapacity(shape) * shape.lines - int(LaidOutChildren().size());
        const float shift = float(emptyCells) / 2 * (CellSize() + Spacing())[axis];
        position[axis] += IsMirrored(axis) ? -shift : shift;
    }
    return position;
}

int ExtendedGridLayoutGroup::LineCapacity(const Shape& shape) const {
    return std::max(CellsPerLine(), shape.perLine);
}

} // namespace Vexlin
