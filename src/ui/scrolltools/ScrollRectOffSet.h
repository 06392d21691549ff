#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class ScrollRect;

/// Shifts a content rectangle that is taller than its scroll rect's viewport by the difference.
class ScrollRectOffSet : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void OnDimensionsChange();

    Ref<ScrollRect> myScrollRect;
    Ref<RectTransform> myRectTransform;
    /// The last position applied.
    Vector2 offSetVector;
    /// How far the last shift moved the rectangle.
    float shift = 0;
};

} // namespace Vexlin
