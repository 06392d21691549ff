#pragma once

#include "engine/geometry/Vector2.h"

#include <QQuickItem>

// An item's geometry by axis, in Qt's own terms (y down), so that layout code is written once for both.
namespace Vexlin {

inline qreal ItemSize(const QQuickItem* item, Axis axis) {
    return axis == Axis::Horizontal ? item->width() : item->height();
}

inline void SetItemSize(QQuickItem* item, Axis axis, qreal size) {
    axis == Axis::Horizontal ? item->setWidth(size) : item->setHeight(size);
}

inline qreal ItemImplicitSize(const QQuickItem* item, Axis axis) {
    return axis == Axis::Horizontal ? item->implicitWidth() : item->implicitHeight();
}

inline void SetItemImplicitSize(QQuickItem* item, Axis axis, qreal size) {
    axis == Axis::Horizontal ? item->setImplicitWidth(size) : item->setImplicitHeight(size);
}

inline qreal ItemPosition(const QQuickItem* item, Axis axis) {
    return axis == Axis::Horizontal ? item->x() : item->y();
}

inline void SetItemPosition(QQuickItem* item, Axis axis, qreal position) {
    axis == Axis::Horizontal ? item->setX(position) : item->setY(position);
}

} // namespace Vexlin
