/*
 * Flows children into rows, and derives both the measured sizes and the placement from the same
 * Rows() result, so that they agree on the wrapping. The wrapping depends on the current width, so
 * the width must be settled before heights are measured or children placed.
 */
#include "ui/widgets/sizing/AutoLayoutGroup.h"

namespace Vexlin {

AutoLayoutGroup::AutoLayoutGroup(QQuickItem* parent) : LayoutGroup(parent) {
    connect(this, &AutoLayoutGroup::spacingChanged, this, &LayoutGroup::SetDirty);
}

LayoutSizes AutoLayoutGroup::Measure(Axis axis) {
    LayoutSizes result = axis == Axis::Horizontal ? MeasureWidth() : MeasureHeight();
    result.preferred = std::max(result.min, result.preferred);
    return result;
}

void AutoLayoutGroup::Arrange(Axis axis) {
    float y = TopPadding();
    for (const Row& row : Rows()) {
        // Both passes walk x and y alike, but each sets one axis. Children get their row's full
        // minimum height, whatever their own is.
        float x = LeftPadding();
        for (QQuickItem* child : row.children) {
            const float childWidth = FlowWidth(child);
            if (axis == Axis::Horizontal) {
                SetChildAlongAxis(child, axis, x, childWidth);
            } else {
                SetChildAlongAxis(child, axis, y, row.height.min);
            }
            x += childWidth + Spacing().x;
        }
        y += row.height.min + Spacing().y;
    }
}

std::vector<AutoLayoutGroup::Row> AutoLayoutGroup::Rows() const {
    const float padding = TotalPadding(Axis::Horizontal);
    std::vector<Row> rows;
    for (QQuickItem* child : LaidOutChildren()) {
        // The row's width already holds the padding. With a length of 200, padding 20, spacing 10
        // and children 80 wide, the row grows to 100, then 190; a third child would make 280 and
        // starts a new row. The first child of a row is taken without this test, so no row is
        // empty.
        if (rows.empty() ||
            rows.back().width.preferred + (Spacing().x + FlowWidth(child)) > Length(Axis::Horizontal)) {
            rows.push_back({.width = {padding, padding, 0}});
        }
        Append(rows.back(), child);
    }
    return rows;
}

float AutoLayoutGroup::FlowWidth(const QQuickItem* child) const {
    const float room = Length(Axis::Horizontal) - TotalPadding(Axis::Horizontal);
    // A child wider than the room is cut to it: 250 preferred in a room of 180 gives 180. If
    // padding exceeds the length, the width is 0 and not negative.
    return Maths::Clamp(room, 0, SizesOf(child, Axis::Horizontal).preferred);
}

void AutoLayoutGroup::Append(Row& row, QQuickItem* child) const {
    const float gap = row.children.empty() ? 0 : Spacing().x;
    const LayoutSizes across = SizesOf(child, Axis::Horizontal);
    const LayoutSizes down = SizesOf(child, Axis::Vertical);
    row.children.push_back(child);
    row.width.min += gap + across.min;
    row.width.preferred += gap + FlowWidth(child);
    // Children share the width, so their flexible sizes add up, at least 1 apiece; in height they
    // lie side by side, so the largest counts.
    row.width.flexible += std::max(across.flexible, 1.0F);
    row.height.min = std::max(row.height.min, down.min);
    row.height.preferred = std::max(row.height.preferred, down.preferred);
    row.height.flexible = std::max({row.height.flexible, down.flexible, 1.0F});
}

LayoutSizes AutoLayoutGroup::MeasureWidth() const {
    const float padding = TotalPadding(Axis::Horizontal);
    LayoutSizes widest{padding, padding, 0};
    const std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        // On equal preferred widths a later row replaces an earlier one, except the last row. This
        // matters because the minimum and flexible widths come from the same row and may differ
        // between tied rows.
        const bool winsTies = &row != &rows.back();
        if (row.width.preferred > widest.preferred || (winsTies && row.width.preferred == widest.preferred)) {
            widest = row.width;
        }
    }
    return widest;
}

LayoutSizes AutoLayoutGroup::MeasureHeight() const {
    const float padding = TotalPadding(Axis::Vertical);
    LayoutSizes total{padding, padding, 0};
    const std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        const bool last = &row == &rows.back();
        // A last row without a minimum height adds nothing, not even its preferred height. With
        // padding 10, spacing 5 and two rows of 20, the minimum is 10 + 25 + 20 = 55.
        if (!last || row.height.min > 0) {
            const float gap = last ? 0 : Spacing().y;
            total.min += row.height.min + gap;
            total.preferred += row.height.preferred + gap;
            total.flexible += row.height.flexible;
        }
    }
    return total;
}

} // namespace Vexlin
