#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Keeps an item's place on the screen equal to another's, along the chosen axes.
class RectTransformProjectionAttach : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    bool Follows(Axis axis) const { return axis == Axis::Horizontal ? followX : followY; }
    void Refresh();

    AUTHORED_REF(RectTransform, rectTransform);
    AUTHORED_REF(RectTransform, attachTransform);
    AUTHORED(bool, followX, false);
    AUTHORED(bool, followY, false);
    Vector2 cachedPosition;
};

} // namespace Vexlin
