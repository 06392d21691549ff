#pragma once

#include "engine/rendering/Mesh.h"

/// The meshes that scenes are built from, each centred on its origin. The front of a shape faces -z, towards
/// a camera that has not been turned.
namespace Vexlin::MeshShapes {

MeshPtr Quad(Vector2 size);
/// A quad cut into `cells` by `cells` smaller ones, for whatever samples its vertices.
MeshPtr Grid(Vector2 size, int cells);
MeshPtr Box(Vector3 size);
MeshPtr Sphere(Vector3 size);

/// The three parts of a card: a slab with rounded corners. The back's picture reads right from behind.
MeshPtr CardFront(Vector3 size, float cornerRadius);
MeshPtr CardBack(Vector3 size, float cornerRadius);
MeshPtr CardEdge(Vector3 size, float cornerRadius);

} // namespace Vexlin::MeshShapes
