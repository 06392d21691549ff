#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Mesh.h"

namespace Vexlin {

/// The mesh of an object, for its renderer and its collider: one of the `MeshShapes`, or any mesh set from
/// code.
class MeshFilter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Shape { Quad, Grid, Box, Sphere, CardFront, CardBack, CardEdge };
    Q_ENUM(Shape)

    OBSERVABLE(Shape, shape, MeshShape, Shape::Quad);
    OBSERVABLE(Vexlin::Vector3, size, Size, Vector3::One());
    /// For the parts of a card.
    OBSERVABLE(float, cornerRadius, CornerRadius, 0);

    explicit MeshFilter(QObject* parent = nullptr);

    MeshPtr GetMesh() const;
    /// Null brings the authored shape back.
    void SetMesh(MeshPtr newMesh);

private:
    MeshPtr BuildShape() const;

    mutable MeshPtr mesh;
};

} // namespace Vexlin
