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
    /// Every ray asks for it, so the filter found is kept for as long as it lives: a component stays with its
    /// object.
    MeshPtr Shape() const override {
        if (!filter) {
            filter = GetComponent<MeshFilter>();
        }
        return filter ? filter->GetMesh() : nullptr;
    }

private:
    mutable Ref<MeshFilter> filter;
};

} // namespace Vexlin
