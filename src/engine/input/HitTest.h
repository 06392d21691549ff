#pragma once

#include "engine/input/PointerEventData.h"

class QColor;
class QQuickItem;

namespace Vexlin {

/// An item that decides for itself whether it stops the pointer.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;

    /// Whether `item`, filled with `color`, can be seen: the colour is not clear, and neither the item nor
    /// any that holds it is wholly transparent. Such a fill stops the pointer.
    static bool IsSeen(const QQuickItem* item, const QColor& color);
};

/// Answers what lies under a point, in the order in which things are drawn.
///
/// The pointer is stopped by objects with a handler, by graphics, flat boxes and fills that are raycast
/// targets, by a Qt `Rectangle` that can be seen, and by Qt's own input items. It passes through other items,
/// and through all that is inactive, clipped, on a disabled canvas, inside a canvas group that does not
/// block, or inside a plain item with `enabled: false`. Objects in space are left to the raycasters of their
/// cameras.
namespace HitTest {

/// Everything at `event.position` on the screen, front to back. Raycasters may change the event's position.
RaycastResults All(PointerEventData& event);
RaycastResults All(Vector2 screenPoint);

/// The first of `All`, found without testing what lies behind it; empty for nothing. The raycasters are
/// asked as by `All`, and may move the event's position alike.
RaycastResult Front(PointerEventData& event);

/// What a press at this point would land on; empty for nothing.
Ref<SceneObject> Topmost(Vector2 screenPoint);

/// The flat objects at a point of the screen of `root`, from `root` downwards.
RaycastResults Within(QQuickItem* root, Vector2 screenPoint);

/// Whether the object is, or lies inside, an item that takes its input from Qt: a web view, say.
bool UsesQtInput(const Ref<SceneObject>& object);

} // namespace HitTest
} // namespace Vexlin
