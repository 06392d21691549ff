/*
 * Finds the object's mesh filter and hands on its mesh with the object's world matrix; without a
 * filter the mesh is null.
 */
#include "engine/space/MeshRenderer.h"

#include "engine/space/Transform.h"

namespace Vexlin {

MeshPtr MeshRenderer::GetMesh() const {
    if (!filter || filter->parent() != Item()) {
        filter = GetComponent<MeshFilter>();
    }
    return filter ? filter->GetMesh() : nullptr;
}

Surface MeshRenderer::Geometry(const QMatrix4x4&) const {
    return {.mesh = GetMesh(), .hidesBackFaces = true, .toWorld = Transform::LocalToWorldOf(Item())};
}

} // namespace Vexlin
