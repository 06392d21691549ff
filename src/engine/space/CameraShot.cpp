/*
 * Turns a shot into the list of surfaces to draw. Surfaces asks each subject's renderer for its
 * surfaces, drops those whose bounds lie outside the view, sorts the rest and appends them to what
 * Backdrop gives. WorldToItem supplies the matrix that carries both groups from the world into the
 * item.
 */
#include "engine/space/CameraShot.h"

#include "engine/records/StableSort.h"
#include "engine/rendering/MeshShapes.h"

#include <QVector4D>

#include <algorithm>

namespace Vexlin {
namespace {

struct QueuedSurface {
    int queue;
    // The negated sum of the nearest and farthest depth, so that ascending order draws far things
    // first: a surface from 4 to 6 ahead gets -10 and precedes one from 1 to 3, which gets -4.
    float nearness;
    Surface surface;
};

/// The least and the greatest distance in front of the camera.
std::pair<float, float> DepthRange(const Bounds& bounds, const QMatrix4x4& toCamera) {
    std::array<float, Bounds::CornerCount> depths{};
    for (int corner = 0; corner < Bounds::CornerCount; ++corner) {
        depths[corner] = toCamera.map(bounds.Corner(corner).ToQt()).z();
    }
    const auto [nearest, farthest] = std::ranges::minmax(depths);
    return {nearest, farthest};
}

/// Whether the box lies wholly beyond one edge of the picture, so that nothing of it can show. The test is
/// made on the homogeneous corners, which holds also for corners behind the camera.
bool BeyondAnEdge(const Bounds& bounds, const QMatrix4x4& toPicture) {
    std::array<QVector4D, Bounds::CornerCount> corners{};
    for (int corner = 0; corner < Bounds::CornerCount; ++corner) {
        corners[corner] = toPicture * QVector4D(bounds.Corner(corner).ToQt(), 1);
    }
    // All corners must lie beyond the same edge, so a box that spans the picture is kept. Dividing
    // by w would flip signs behind the camera: x = -3 with w = -2 would become 1.5, past the right
    // edge, but here counts as past the left.
    const auto all = [&corners](auto beyond) { return std::ranges::all_of(corners, beyond); };
    return all([](QVector4D at) { return at.x() > at.w(); }) ||
           all([](QVector4D at) { return at.x() < -at.w(); }) ||
           all([](QVector4D at) { return at.y() > at.w(); }) ||
           all([](QVector4D at) { return at.y() < -at.w(); });
}

} // namespace

QMatrix4x4 CameraShot::WorldToItem() const {
    const auto halfWidth = static_cast<float>(size.width() / 2);
    const auto halfHeight = static_cast<float>(size.height() / 2);
    QMatrix4x4 toItem;
    // Moves the picture's centre to the item's and turns y downwards: in an item of 200 by 100,
    // (-1, 1) lands on (0, 0) and (1, -1) on (200, 100).
    toItem.translate(halfWidth, halfHeight);
    // Depth is dropped: Qt Quick uses it for its own ordering.
    toItem.scale(halfWidth, -halfHeight, 0);
    return toItem * projection * cameraToWorld.inverted();
}

std::vector<Surface> CameraShot::Surfaces() const {
    const QMatrix4x4 worldToCamera = cameraToWorld.inverted();
    const QMatrix4x4 worldToItem = WorldToItem();
    std::vector<QueuedSurface> queued;
    for (const Subject& subject : subjects) {
        // The conditional yields a temporary vector that the loop owns, so its surfaces can be
        // filled in and moved out.
        for (Surface& surface :
             subject.renderer ? subject.renderer->Surfaces(cameraToWorld) : std::vector<Surface>()) {
            const QMatrix4x4 toCamera = worldToCamera * surface.toWorld;
            const auto [nearest, farthest] = DepthRange(surface.mesh->GetBounds(), toCamera);
            if (farthest < nearPlane || nearest > farPlane ||
                BeyondAnEdge(surface.mesh->GetBounds(), projection * toCamera)) {
                continue;
            }
            surface.toItem = worldToItem * surface.toWorld;
            surface.cameraPosition = cameraToWorld.column(3);
            surface.lights = subject.lights;
            const int queue = surface.renderQueue.value_or(surface.material ? surface.material->RenderQueue()
                                                                            : Material::DefaultRenderQueue);
            queued.push_back({queue, -(nearest + farthest), std::move(surface)});
        }
    }
    StableSort(queued, {}, [](const QueuedSurface& entry) { return std::pair(entry.queue, entry.nearness); });

    // The backdrop stays out of the sort, so no render queue, however low, puts a surface beneath
    // it.
    std::vector<Surface> surfaces = Backdrop();
    for (QueuedSurface& entry : queued) {
        surfaces.push_back(std::move(entry.surface));
    }
    return surfaces;
}

std::vector<Surface> CameraShot::Backdrop() const {
    std::vector<Surface> surfaces;
    // An underlay replaces the background colour, and the sky is added after either.
    if (underlay) {
        surfaces.push_back({.mesh = Mesh::ForItem({{}, size}), .texture = underlay});
    } else if (background.a > 0) {
        surfaces.push_back({.mesh = Mesh::ForItem({{}, size}), .tint = background});
    }
    if (sky) {
        static const MeshPtr dome = MeshShapes::Sphere(Vector3::One());
        QMatrix4x4 aroundCamera;
        // The dome takes the camera's position but not its rotation, so moving never brings the
        // sky nearer, while turning shows another part of it.
        aroundCamera.translate(cameraToWorld.column(3).toVector3D());
        aroundCamera.scale(farPlane);
        surfaces.push_back({.mesh = dome,
                            .material = sky.Get(),
                            .toItem = WorldToItem() * aroundCamera,
                            .toWorld = aroundCamera});
    }
    return surfaces;
}

} // namespace Vexlin
