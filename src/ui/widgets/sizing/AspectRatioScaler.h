#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Scales a target by how its own object's size compares with a reference size.
class AspectRatioScaler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Direction { Horizontal, Vertical, Both };
    Q_ENUM(Direction)

    OBSERVABLE(Vexlin::Vector2, referenceSize, ReferenceSize, Vector2());

protected:
    void Start() override;

private:
    void Refresh();
    float ScaleAlong(Axis axis) const;

    AUTHORED_REF(RectTransform, targetTransform);
    AUTHORED(Direction, direction, Direction::Horizontal);
    AUTHORED(bool, useMinScaleClamp, false);
    AUTHORED(float, minScaleClamp, 1);
    AUTHORED(bool, useMaxScaleClamp, false);
    AUTHORED(float, maxScaleClamp, 1);
};

} // namespace Vexlin
