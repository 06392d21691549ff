/*
 * Converts points between items, screen space and the window. Each conversion climbs the parents
 * from an item to its root, mapping one step at a time, and flips y only there, with the root's
 * height. `FromItemsPlaced` does this for two items at once and shares the steps above the point
 * where their ways meet. The window functions add the stage's own mapping to the scene on top.
 */
#include "engine/geometry/ScreenSpace.h"

#include "engine/geometry/Canvas.h"
#include "engine/objects/Engine.h"

#include <QVarLengthArray>
#include <private/qquickitem_p.h>

namespace Vexlin::ScreenSpace {
namespace {

/// Deeper trees than this take the heap for the way up.
constexpr qsizetype WayLength = 48;

QTransform ToParent(const QQuickItem* item) {
    QTransform toParent;
    QQuickItemPrivate::get(item)->itemToParentTransform(toParent);
    return toParent;
}

// A missing parent ends the climb too, so an item outside the stage is its own tree's root.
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
        point = ToParent(item).map(point);
    }
    // The loop has left `item` at the root. In a root 1080 high, (10, 30) from the top left
    // becomes (10, 1050).
    return {point.x(), item->height() - point.y()};
}

std::pair<Vector2, Vector2> FromItems(const QQuickItem* first, QPointF firstPoint, const QQuickItem* second,
                                      QPointF secondPoint) {
    const PlacedPoints points = FromItemsPlaced(first, firstPoint, second, secondPoint);
    return {points.first, points.second};
}

PlacedPoints FromItemsPlaced(const QQuickItem* first, QPointF firstPoint, const QQuickItem* second,
                             QPointF secondPoint) {
    QVarLengthArray<const QQuickItem*, WayLength> firstWay;
    for (const QQuickItem* item = first;; item = item->parentItem()) {
        firstWay.append(item);
        if (IsRoot(item)) {
            break;
        }
    }
    // The second point as the second item's position alone places it: its own step to its parent is a move.
    QPointF placedPoint = secondPoint;
    const auto stepSecond = [&](const QQuickItem* item, const QTransform& toParent) {
        // `position()` leaves out scale and rotation. An item at (100, 50) scaled by 2 about its
        // top left maps (10, 10) to (120, 70), but places it at (110, 60).
        placedPoint = item == second ? placedPoint + item->position() : toParent.map(placedPoint);
        secondPoint = toParent.map(secondPoint);
    };
    const QQuickItem* item = second;
    // The index in `firstWay` of the first item both ways share; still -1 after the loop if the
    // two have different roots.
    qsizetype met = -1;
    for (;; item = item->parentItem()) {
        met = firstWay.indexOf(item);
        if (met >= 0 || IsRoot(item)) {
            break;
        }
        stepSecond(item, ToParent(item));
    }
    // `item` is captured by reference, so this may be called only once `item` has reached a root.
    const auto fromRoot = [&](QPointF point) { return Vector2(point.x(), item->height() - point.y()); };
    if (met < 0) {
        return {FromItem(first, firstPoint), fromRoot(secondPoint), fromRoot(placedPoint)};
    }
    // Only the steps below the shared item: with `met` at 2, the first item and its parent are
    // mapped through.
    for (qsizetype step = 0; step < met; ++step) {
        firstPoint = ToParent(firstWay[step]).map(firstPoint);
    }
    // The same steps as each point's own walk would take, in the same order, so the results are the same.
    for (; !IsRoot(item); item = item->parentItem()) {
        const QTransform toParent = ToParent(item);
        firstPoint = toParent.map(firstPoint);
        stepSecond(item, toParent);
    }
    return {fromRoot(firstPoint), fromRoot(secondPoint), fromRoot(placedPoint)};
}

QPointF ToItem(const QQuickItem* item, Vector2 screenPoint) {
    if (IsRoot(item)) {
        return {screenPoint.x, item->height() - screenPoint.y};
    }
    QTransform toParent;
    QQuickItemPrivate::get(item)->itemToParentTransform(toParent);
    // The recursion reaches the root first, then undoes each step on the way back down. Qt's
    // `inverted()` gives the identity for a matrix that has no inverse.
    return toParent.inverted().map(ToItem(item->parentItem(), screenPoint));
}

Vector2 FromWindow(QPointF point) {
    // The stage is a root, so `FromItem` only flips y here.
    return FromItem(Engine::Stage(), Engine::Stage()->mapFromScene(point));
}

QPointF ToWindow(Vector2 screenPoint) {
    return Engine::Stage()->mapToScene(ToItem(Engine::Stage(), screenPoint));
}

bool IsClippedAway(const QQuickItem* item) {
    // In scene coordinates a turned item is judged by the upright rectangle around it.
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
