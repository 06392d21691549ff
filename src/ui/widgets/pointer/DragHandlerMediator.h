#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Gives a drag to one of two scrollers, by its first movement. When that one cannot move, the drag goes to
/// an outer mediator or to the other axis.
class DragHandlerMediator : public Component,
                            public IInitializePotentialDragHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetScrollObject(Axis direction, const Ref<QObject>& object);
    void SetHorizontalObject(const Ref<QObject>& object) { SetScrollObject(Axis::Horizontal, object); }
    void SetVerticalObject(const Ref<QObject>& object) { SetScrollObject(Axis::Vertical, object); }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    Ref<SceneObject> ScrollObject(Axis axis) const;
    DragHandlerMediator* Outer() const;
    /// Returns whether anything takes the drag.
    bool InitDragDirection(Vector2 movement);
    bool TryRedirect(Axis direction);
    bool TryBeginDragDirection(Axis direction, const DragHandlerMediator& child);

    template <class Handler>
    void Deliver(Axis axis, PointerEvents::Method<Handler> method, PointerEventData& event);
    template <class Handler>
    void PassOn(PointerEvents::Method<Handler> method, PointerEventData& event);

    AUTHORED_REF(SceneObject, horizontalScrollObject);
    AUTHORED_REF(SceneObject, verticalScrollObject);
    /// Considers whether a scroller can move before giving it the drag.
    AUTHORED(bool, checkScrollRectsClamp, false);
    AUTHORED_REF(DragHandlerMediator, parentMediator);
    Axis dragDirection = Axis::Horizontal;
    bool redirected = false;
    bool initialized = false;
};

} // namespace Vexlin
