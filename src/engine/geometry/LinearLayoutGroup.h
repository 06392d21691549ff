#pragma once

#include "engine/geometry/LayoutGroup.h"

namespace Vexlin {

/// Children in a line. Each gets its preferred length, and the flexible ones share what is left or missing.
/// Across the line, a child with anchors or a `Layout.alignment` keeps its own size and place.
class LinearLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    OBSERVABLE(float, spacing, Spacing, 0);
    /// Treats every child as flexible in that direction. Across the line, this fills the group.
    OBSERVABLE(bool, expandWidth, ExpandWidth, false);
    OBSERVABLE(bool, expandHeight, ExpandHeight, false);
    /// Lays the children out from the last to the first, so that one that joins the line later comes first.
    OBSERVABLE(bool, reverseArrangement, ReverseArrangement, false);

protected:
    LinearLayoutGroup(Axis direction, QQuickItem* parent);

    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    LayoutSizes ChildSizes(const QQuickItem* child, Axis axis) const;
    LayoutSizes Total(Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    Axis direction;
};

} // namespace Vexlin
