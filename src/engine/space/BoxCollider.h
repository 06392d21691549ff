#pragma once

#include "engine/objects/Authored.h"
#include "engine/space/Collider.h"

namespace Vexlin {

/// A box in its object's own space, to hit or to measure.
class BoxCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(Vexlin::Vector3, center, Center);
    OBSERVABLE(Vexlin::Vector3, size, Size, Vector3::One());

    using Collider::Collider;

protected:
    MeshPtr Shape() const override;
};

} // namespace Vexlin
