#pragma once

#include "engine/geometry/LayoutGroup.h"

#include <span>

namespace Vexlin {

/// Children from left to right, wrapped into rows: chips, say. A row is as high as its largest minimum
/// height.
class AutoLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AutoLayoutGroup(QQuickItem* parent = nullptr);

    /// x between neighbours, y between rows.
    OBSERVABLE(Vexlin::Vector2, spacing, Spacing, Vector2());

protected:
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    struct Row {
        std::vector<QQuickItem*> children;
        /// With the padding.
        LayoutSizes width;
        LayoutSizes height;
    };

    std::vector<Row> Rows() const;
    float FlowWidth(const QQuickItem* child) const;
    void Append(Row& row, QQuickItem* child) const;
    LayoutSizes MeasureWidth() const;
    LayoutSizes MeasureHeight() const;
};

} // namespace Vexlin
