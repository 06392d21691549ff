/*
 * Resizes the cells along the axis whose cell count is fixed, so that one line of them fills the
 * window, and leaves the placing to the base grid. Measuring reports empty sizes on that axis, and
 * arranging fits the cells just before the base class places them.
 */
#include "ui/widgets/sizing/DynamicGridLayout.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin {

namespace {

/// Smaller changes are not worth another layout pass.
constexpr float SizeTolerance = 0.02F;

} // namespace

void DynamicGridLayout::PrintLayoutInfo() const {
    const LayoutSizes across = Sizes(Axis::Horizontal);
    const LayoutSizes down = Sizes(Axis::Vertical);
    VELog::LogWarning(Format("preferredWidth: {0}\npreferredHeight: {1}\nminWidth: {2}\nminHeight: {3}",
                             across.preferred, down.preferred, across.min, down.min));
}

LayoutSizes DynamicGridLayout::Measure(Axis axis) {
    // An empty StretchedAxis equals neither axis, so a flexible grid is measured by the base class
    // both ways.
    return axis == StretchedAxis() ? LayoutSizes() : GridLayoutGroup::Measure(axis);
}

void DynamicGridLayout::Arrange(Axis axis) {
    if (axis == StretchedAxis()) {
        FitCells(axis);
    } else if (!StretchedAxis() && axis == Axis::Horizontal) {
        VELog::LogError("Dynamic Grid Layouts must be fixed size!");
    }
    GridLayoutGroup::Arrange(axis);
}

std::optional<Axis> DynamicGridLayout::StretchedAxis() const {
    if (GridConstraint() == Constraint::Flexible) {
        return std::nullopt;
    }
    return GridConstraint() == Constraint::FixedColumnCount ? Axis::Horizontal : Axis::Vertical;
}

void DynamicGridLayout::FitCells(Axis axis) {
    const auto count = float(std::max(ConstraintCount(), 1));
    // Gaps lie only between cells: 3 columns in a width of 320, with spacing 10 and no padding,
    // share 300 and become 100 wide.
    const float room = GridWindow()->Size()[axis] - Spacing()[axis] * (count - 1) - TotalPadding(axis);
    Vector2 size = CellSize();
    size[axis] = std::max(room / count, 0.0F);
    if (std::abs(size[axis] - CellSize()[axis]) >= SizeTolerance) {
        SetCellSize(size);
    }
}

} // namespace Vexlin
