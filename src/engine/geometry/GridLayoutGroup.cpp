/*
 * Places children in equal cells by turning a child's index into a place along the line and a line
 * number. CurrentShape settles how many cells a line holds and how many lines that makes; Measure
 * turns the shape into sizes and Arrange into positions. The shape is worked out anew on each
 * call, since a flexible grid depends on the group's present length.
 */
#include "engine/geometry/GridLayoutGroup.h"

namespace Vexlin {
namespace {

/// Keeps cells that fit exactly from being pushed out by rounding.
constexpr float FitTolerance = 0.001F;

// Seven children at three per line give (7 + 3 - 1) / 3 = 3 lines, and none give 0. `perGroup`
// must be at least 1.
int DivideRoundingUp(int count, int perGroup) {
    return (count + perGroup - 1) / perGroup;
}

} // namespace

GridLayoutGroup::GridLayoutGroup(QQuickItem* parent) : LayoutGroup(parent) {
    for (const auto signal :
         {&GridLayoutGroup::cellSizeChanged, &GridLayoutGroup::spacingChanged,
          &GridLayoutGroup::startCornerChanged, &GridLayoutGroup::startAxisChanged,
          &GridLayoutGroup::constraintChanged, &GridLayoutGroup::constraintCountChanged}) {
        connect(this, signal, this, &LayoutGroup::SetDirty);
    }
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
    const Shape shape = CurrentShape();
    // A flexible line wraps to the length it is given, so along it the grid prefers all children
    // in one line but can shrink to a single cell.
    const bool followsLength = axis == MainAxis() && GridConstraint() == Constraint::Flexible;
    const int cells =
        followsLength ? int(LaidOutChildren().size()) : (axis == MainAxis() ? shape.perLine : shape.lines);
    const float preferred = TotalPadding(axis) + LengthOf(cells, axis);
    return {followsLength ? TotalPadding(axis) + CellSize()[axis] : preferred, preferred, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
    // Which cell a child gets can depend on the height, so the first step only hands out the widths.
    const Shape shape = CurrentShape();
    int index = 0;
    for (QQuickItem* child : LaidOutChildren()) {
        const Vector2 position = CellPosition(index++, shape);
        SetChildAlongAxis(child, Axis::Horizontal, position.x, CellSize().x);
        // The vertical step sets the horizontal places again too, as the shape may have changed
        // since the first step.
        if (axis == Axis::Vertical) {
            SetChildAlongAxis(child, Axis::Vertical, position.y, CellSize().y);
        }
    }
}

Vector2 GridLayoutGroup::CellPosition(int index, const Shape& shape) const {
    Vector2 position;
    for (const Axis axis : BothAxes) {
        const int cells = axis == MainAxis() ? shape.perLine : shape.lines;
        const int place = axis == MainAxis() ? index % shape.perLine : index / shape.perLine;
        // Mirroring counts from the far end: with three cells per line, place 0 is shown at 2. A
        // last line that is not full then leaves its gap at the near end.
        const int shownPlace = IsMirrored(axis) ? cells - 1 - place : place;
        position[axis] =
            StartOffset(axis, LengthOf(cells, axis)) + shownPlace * (CellSize() + Spacing())[axis];
    }
    return position;
}

Axis GridLayoutGroup::MainAxis() const {
    return StartAxis() == Qt::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

bool GridLayoutGroup::IsMirrored(Axis axis) const {
    return StartCorner() == Qt::BottomRightCorner ||
           StartCorner() == (axis == Axis::Horizontal ? Qt::TopRightCorner : Qt::BottomLeftCorner);
}

int GridLayoutGroup::CellsPerLine() const {
    const Axis axis = MainAxis();
    const int count = int(LaidOutChildren().size());
    if (GridConstraint() == Constraint::Flexible) {
        const float pitch = (CellSize() + Spacing())[axis];
        // The last cell needs no gap after it, so one spacing is added to the room: a length of
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 cells.
        const float room = Length(axis) - TotalPadding(axis) + Spacing()[axis] + FitTolerance;
        return pitch > 0 ? Maths::FloorToInt(room / pitch) : count;
    }
    const Axis fixedAxis =
        GridConstraint() == Constraint::FixedColumnCount ? Axis::Horizontal : Axis::Vertical;
    const int fixed = std::max(ConstraintCount(), 1);
    return fixedAxis == axis ? fixed : DivideRoundingUp(count, fixed);
}

GridLayoutGroup::Shape GridLayoutGroup::CurrentShape() const {
    const int count = int(LaidOutChildren().size());
    // Limiting the line to the children present lets alignment work on the block really filled.
    // The lower bound of 1 covers an empty group and a room smaller than one cell, and keeps the
    // divisions by `perLine` valid.
    const int perLine = std::max(std::min(CellsPerLine(), count), 1);
    return {perLine, DivideRoundingUp(count, perLine)};
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const {
    // Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320. No cells take 0 rather than a
    // negative spacing.
    return cells > 0 ? cells * (CellSize() + Spacing())[axis] - Spacing()[axis] : 0;
}

} // namespace Vexlin
