/*
 * Shows a particle system inside a user interface item, with no camera involved. `Awake` makes a
 * child item that gets its surfaces from a callback, and hooks `Redraw` to the end of the frame.
 * The simulation treats the screen as its world, so the surfaces are mapped from there back into
 * the item.
 */
#include "engine/particles/ParticleImage.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {

Ref<ParticleSystem> ParticleImage::AddSameKindTo(const Ref<SceneObject>& object) const {
    return object->AddComponent<ParticleImage>();
}

/// The world of flat things is the screen.
QMatrix4x4 ParticleImage::LocalToWorld() const {
    const QPointF center = Item()->boundingRect().center();
    const Vector2 origin = ScreenSpace::FromItem(Item(), center);
    const Vector2 right = ScreenSpace::FromItem(Item(), center + QPointF(1, 0)) - origin;
    // Item coordinates grow downwards, so up is one unit less in y. Measuring both unit steps on
    // the screen picks up the item's scale and rotation.
    const Vector2 up = ScreenSpace::FromItem(Item(), center - QPointF(0, 1)) - origin;
    return QTransform(right.x, right.y, up.x, up.y, origin.x, origin.y);
}

void ParticleImage::SetShown(bool isShown) {
    view->setVisible(isShown);
}

void ParticleImage::Awake() {
    view = std::make_unique<SurfaceItem>([this] { return FlatSurfaces(); });
    view->setParentItem(Item());
    FrameLoop::Ending.Add(this, &ParticleImage::Redraw);
}

std::vector<Surface> ParticleImage::FlatSurfaces() const {
    const QPointF center = Item()->boundingRect().center();
    QMatrix4x4 localToItem;
    localToItem.translate(QVector3D(center));
    localToItem.scale(1, -1, 0);
    std::vector<Surface> surfaces = Surfaces({});
    for (Surface& surface : surfaces) {
        surface.toItem = localToItem * LocalToWorld().inverted() * surface.toWorld;
    }
    return surfaces;
}

void ParticleImage::Redraw() {
    // The exchange remembers the current revision, so the view is updated only after a change.
    if (std::exchange(drawnRevision, Revision()) != Revision()) {
        view->update();
    }
}

} // namespace Vexlin
