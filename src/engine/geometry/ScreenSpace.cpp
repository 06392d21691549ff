#include "engine/geometry/ScreenSpace.h"

#include "engine/geometry/Canvas.h"
#include "engine/objects/Engine.h"

#include <private/qquickitem_p.h>

namespace Vexlin::ScreenSpace {
namespace {

bool IsRoot(const QQuickItem* item) {
    return !item->parentItem() || item == Engine::Stage() || Canvas::IsOffscreenCanvas(item);
}

} // namespace

Vector2 Size() {
    return Vector2(Engine::Stage()->size());
}

float Width() {
    return Size().x;
}

float Height() {
    return Size().y;
}

const QQuickItem* RootOf(const QQuickItem* item) {
    while (!IsRoot(item)) {
        item = item->parentItem();
    }
    return item;
}

Vector2 FromItem(const QQuickItem* item, QPointF point) {
    // Mapping step by step, and not through the window, keeps its scale and its rounding out of the result.
    for (; !IsRoot(item); item = item->parentItem()) {
        QTransform toParent;
        QQuickItemPrivate::get(item)->itemToParentTransform(toParent);
        point = toParent.map(point);
    }
    return {point.x(), item->height() - point.y()};
}

QPointF ToItem(const QQuickItem* item, Vector2 screenPoint) {
    if (IsRoot(item)) {
        return {screenPoint.x, item->height() - screenPoint.y};
    }
    QTransform toParent;
    QQuickItemPrivate::get(item)->itemToParentTransform(toParent);
    return toParent.inverted().map(ToItem(item->parentItem(), screenPoint));
}

Vector2 FromWindow(QPointF point) {
    return FromItem(Engine::Stage(), Engine::Stage()->mapFromScene(point));
}

QPointF ToWindow(Vector2 screenPoint) {
    return Engine::Stage()->mapToScene(ToItem(Engine::Stage(), screenPoint));
}

bool IsClippedAway(const QQuickItem* item) {
    const auto areaOf = [](const QQuickItem* of) { return Rect(of->mapRectToScene(of->boundingRect())); };
    const Rect area = areaOf(item);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !area.Overlaps(areaOf(above))) {
            return true;
        }
    }
    return false;
}

} // namespace Vexlin::ScreenSpace
