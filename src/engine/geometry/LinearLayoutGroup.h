#pragma once

#include "engine/geometry/LayoutGroup.h"

namespace Vexlin {

/// Children in a line. Each gets its preferred length, and the flexible ones share what is left or missing.
class LinearLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    OBSERVABLE(float, spacing, Spacing, 0);
    /// Treats every child as flexible in that direction. Across the line, this fills the group.
    OBSERVABLE(bool, expandWidth, ExpandWidth, false);
    OBSERVABLE(bool, expandHeight, ExpandHeight, false);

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

/// A row. Its children keep their own heights and are centred vertically, unless told otherwise.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HorizontalLayoutGroup(QQuickItem* parent = nullptr);
};

/// A column. Its children are as wide as the group, unless `expandWidth` is turned off.
class VerticalLayoutGroup : public LinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VerticalLayoutGroup(QQuickItem* parent = nullptr);
};

} // namespace Vexlin
