#pragma once

#include "engine/space/Collider.h"
#include "engine/space/MeshFilter.h"

namespace Vexlin {

/// A collider in the shape of its object's `MeshFilter`. Its hits tell the place on the mesh's texture.
class MeshCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT

public:
    using Collider::Collider;

protected:
    MeshPtr Shape() const override {
        const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
        return filter ? filter->GetMesh() : nullptr;
    }
};

} // namespace Vexlin
