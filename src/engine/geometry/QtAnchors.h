#pragma once

#include "engine/geometry/Vector2.h"

#include <optional>

class QQuickItem;

/// Reads the anchors that QML gave an item, and takes them away when code starts to place it.
namespace Vexlin::QtAnchors {

/// Where an item's two edges are tied to its parent: 0 is the left or bottom, 1 the right or top.
struct Shares {
    float min = 0;
    float max = 0;
};

/// Nothing when the item is not anchored to its parent along the axis.
std::optional<Shares> Read(QQuickItem* item, Axis axis);

/// Whether `anchors.fill` or `anchors.centerIn` is in use, which cannot be released for one axis alone.
bool HoldsBothAxes(QQuickItem* item);

/// Removes the anchors of the axis, and their bindings. The item stays where it is.
void Release(QQuickItem* item, Axis axis);

} // namespace Vexlin::QtAnchors
