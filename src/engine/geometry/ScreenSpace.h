#pragma once

#include "engine/geometry/Rect.h"

#include <utility>

class QQuickItem;

/// Screen space is in canvas units whatever the window's size, with its origin at the bottom left and y up.
/// Pointer positions and the world positions of flat objects are given in it. An off-screen canvas is a
/// screen of its own.
namespace Vexlin::ScreenSpace {

Vector2 Size();
float Width();
float Height();

/// The item whose rectangle is the screen of `item`: the stage, or the off-screen canvas around it.
const QQuickItem* RootOf(const QQuickItem* item);

/// From and to an item's own Qt coordinates (origin top left, y down).
Vector2 FromItem(const QQuickItem* item, QPointF point);
QPointF ToItem(const QQuickItem* item, Vector2 screenPoint);

/// Two points of two items, the same as two `FromItem`s, with the part of the tree above both walked once.
std::pair<Vector2, Vector2> FromItems(const QQuickItem* first, QPointF firstPoint, const QQuickItem* second,
                                      QPointF secondPoint);

/// Two points of two items as `FromItems` gives them, and the second as the second item's position alone
/// would place it, without its own scale, rotation and transforms: where a move of the item takes the second
/// point.
struct PlacedPoints {
    Vector2 first;
    Vector2 second;
    Vector2 secondPlaced;
};
PlacedPoints FromItemsPlaced(const QQuickItem* first, QPointF firstPoint, const QQuickItem* second,
                             QPointF secondPoint);

/// From and to the window's pixels.
Vector2 FromWindow(QPointF point);
QPointF ToWindow(Vector2 screenPoint);

/// Whether the clipping items around `item` leave nothing of it.
bool IsClippedAway(const QQuickItem* item);

} // namespace Vexlin::ScreenSpace
