/*
 * Supplies an object's mesh, built from the shape settings when first asked for and kept until a
 * setting changes or SetMesh replaces it.
 */
#include "engine/space/MeshFilter.h"

#include "engine/rendering/MeshShapes.h"
#include "engine/space/MeshRenderer.h"

namespace Vexlin {
namespace {

constexpr int GridCells = 32;

} // namespace

MeshFilter::MeshFilter(QObject* parent) : Component(parent) {
    // A change to any of these settings also discards a mesh that was given through SetMesh; the
    // next GetMesh builds the shape instead.
    for (const auto changed :
         {&MeshFilter::shapeChanged, &MeshFilter::sizeChanged, &MeshFilter::cornerRadiusChanged}) {
        connect(this, changed, this, [this] { SetMesh(nullptr); });
    }
}

MeshPtr MeshFilter::GetMesh() const {
    if (!mesh) {
        mesh = BuildShape();
    }
    return mesh;
}

void MeshFilter::SetMesh(MeshPtr newMesh) {
    // While no mesh is held, none has been handed out since the last reset, so the renderer needs
    // no word. Two size changes with no GetMesh between them thus mark it at most once.
    const bool mayBeOnScreen = std::exchange(mesh, std::move(newMesh)) != nullptr;
    if (const Ref<MeshRenderer> renderer = mayBeOnScreen ? GetComponent<MeshRenderer>() : nullptr) {
        renderer->MarkChanged();
    }
}

MeshPtr MeshFilter::BuildShape() const {
    switch (MeshShape()) {
    case Shape::Grid:
        return MeshShapes::Grid(Size().XY(), GridCells);
    case Shape::Box:
        return MeshShapes::Box(Size());
    case Shape::Sphere:
        return MeshShapes::Sphere(Size());
    case Shape::CardFront:
        return MeshShapes::CardFront(Size(), CornerRadius());
    case Shape::CardBack:
        return MeshShapes::CardBack(Size(), CornerRadius());
    case Shape::CardEdge:
        return MeshShapes::CardEdge(Size(), CornerRadius());
    default:
        // Like the grid, the quad is flat and ignores the size's z.
        return MeshShapes::Quad(Size().XY());
    }
}

} // namespace Vexlin
