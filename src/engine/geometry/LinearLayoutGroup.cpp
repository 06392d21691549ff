/*
 * Places children one after another along `direction`, and each on its own across it. `Measure`
 * adds up what the children ask for, and `ArrangeAlong` takes the same total to decide how far
 * they shrink or grow, so both must read a child through `ChildSizes` to agree.
 */
#include "engine/geometry/LinearLayoutGroup.h"

#include "engine/geometry/QtAnchors.h"

#include <algorithm>
#include <ranges>

namespace Vexlin {

LinearLayoutGroup::LinearLayoutGroup(Axis direction, QQuickItem* parent)
    : LayoutGroup(parent), direction(direction) {
    for (const auto signal :
         {&LinearLayoutGroup::spacingChanged, &LinearLayoutGroup::expandWidthChanged,
          &LinearLayoutGroup::expandHeightChanged, &LinearLayoutGroup::reverseArrangementChanged}) {
        connect(this, signal, this, &LayoutGroup::SetDirty);
    }
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
    LayoutSizes total = Total(axis);
    // A group is flexible only when its own wishes say so; otherwise one spacer would stretch all around it.
    total.flexible = 0;
    return total;
}

void LinearLayoutGroup::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross();
}

LayoutSizes LinearLayoutGroup::ChildSizes(const QQuickItem* child, Axis axis) const {
    const LayoutSizes wishes = LayoutElement::WishesOf(child, axis);
    LayoutSizes sizes = SizesOf(child, axis, wishes);
    // Expanding gives a share of 1 to children that state none; one that asks for a flexible size
    // of 0 stays rigid. The minimum is worked out again because `SizesOf` may have raised it to
    // the preferred size, which would keep the child from shrinking.
    if ((axis == Axis::Horizontal ? ExpandWidth() : ExpandHeight()) && wishes.flexible < 0) {
        sizes.flexible = 1;
        sizes.min = std::max(wishes.min, 0.0F);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::Total(Axis axis) const {
    LayoutSizes total;
    for (const QQuickItem* child : LaidOutChildren()) {
        const LayoutSizes sizes = ChildSizes(child, axis);
        const auto combine = [&](float sum, float part) {
            // Along the line the children add up; across it the largest one decides. Widths of 50
            // and 30 need 80 in a row, but 50 in a column.
            return axis == direction ? sum + part : std::max(sum, part);
        };
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    // The lower bound of 0 keeps an empty group from counting a gap of -1.
    const int gaps = axis == direction ? std::max(int(LaidOutChildren().size()) - 1, 0) : 0;
    const float fixed = TotalPadding(axis) + gaps * Spacing();
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::ArrangeAlong() {
    const LayoutSizes total = Total(direction);
    const float length = Length(direction);
    const float surplus = std::max(length - total.preferred, 0.0F);
    // Below the preferred total, all children shrink by the same fraction of their own range. With
    // minimums of 40 and 100 and preferred sizes of 100 each, a length of 170 is halfway from 140
    // to 200, so they get 70 and 100.
    const float towardsPreferred =
        length >= total.preferred ? 1 : Maths::InverseLerp(total.min, total.preferred, length);
    // Shares are relative to their sum, so a lone child with 0.5 still takes the whole surplus.
    const float perFlexible = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible children use up the surplus, so alignment has something to shift only when there
    // are none.
    float position = StartPadding(direction) + (total.flexible > 0 ? 0 : surplus * AlignmentOn(direction));
    const auto place = [&](QQuickItem* child) {
        const LayoutSizes sizes = ChildSizes(child, direction);
        const float size =
            std::lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        SetChildAlongAxis(child, direction, position, size);
        position += size + Spacing();
    };
    if (ReverseArrangement()) {
        std::ranges::for_each(LaidOutChildren() | std::views::reverse, place);
    } else {
        std::ranges::for_each(LaidOutChildren(), place);
    }
}

void LinearLayoutGroup::ArrangeAcross() {
    const Axis axis = OtherAxis(direction);
    const float room = Length(axis) - TotalPadding(axis);
    for (QQuickItem* child : LaidOutChildren()) {
        if (QtAnchors::Read(child, axis)) {
            continue;
        }
        const std::optional<float> ownAlignment = OwnAlignment(child, axis);
        // A child with its own alignment is read without the expand settings, which would stretch
        // it over the room it is to be aligned in.
        const LayoutSizes sizes = ownAlignment ? SizesOf(child, axis) : ChildSizes(child, axis);
        // In a room of 100, a child with a preferred size of 60 gets 60, and a flexible one gets
        // 100. Centred, the first starts 20 after the padding.
        const float size = Maths::Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
        const float start = StartPadding(axis) + (room - size) * ownAlignment.value_or(AlignmentOn(axis));
        SetChildAlongAxis(child, axis, start, size);
    }
}

} // namespace Vexlin
