#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Gives its object the width of one rectangle and the height of another.
class RectSizeFilter : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void LateUpdate() override {
        Follow(withTarget, Axis::Horizontal);
        Follow(heightTarget, Axis::Vertical);
    }

private:
    void Follow(const Ref<RectTransform>& target, Axis axis) {
        const Ref<RectTransform> own = RectTransform::Of(this);
        if (target && own->SizeDelta()[axis] != target->Size()[axis]) {
            own->SetSizeDelta(axis, target->Size()[axis]);
        }
    }

    AUTHORED_REF(RectTransform, withTarget);
    AUTHORED_REF(RectTransform, heightTarget);
};

} // namespace Vexlin
