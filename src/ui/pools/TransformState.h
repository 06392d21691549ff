#pragma once

#include "engine/geometry/Quaternion.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/SceneObject.h"

#include <QPointF>

namespace Vexlin {

/// An object's local position, scale and rotation, whether it is flat or in space.
class TransformState {
public:
    TransformState() = default;
    explicit TransformState(const Ref<SceneObject>& object);

    /// Writes only what differs, so that anchors and bindings that nobody disturbed stay in charge.
    void Restore(const Ref<SceneObject>& object) const;

    static void Place(const Ref<SceneObject>& object, Vector3 position, Quaternion rotation, Vector3 scale);

private:
    Vector3 localPosition;
    Vector3 localScale;
    Quaternion localRotation;
    /// For a flat object that QML places.
    QPointF itemPosition;
    Vector3 flatAngles;
};

} // namespace Vexlin
