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
};

} // namespace Vexlin
