/*
 * Passes on the resize signal of the object's rect transform as an event that carries the
 * transform, through a subscription that Awake makes under this component.
 */
#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Announces that its object's size has changed.
class RectTransformChangeTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<RectTransform>> OnDimensionsChanged;

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Object()); }

protected:
    void Awake() override {
        GetRectTransform()->Resized.Add(this, [this] { OnDimensionsChanged.Raise(GetRectTransform()); });
    }
};

} // namespace Vexlin
