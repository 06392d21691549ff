#pragma once

#include "engine/input/PointerEventData.h"

class QKeyEvent;

// An item or a component takes part in input by deriving from these. An event goes to the nearest object,
// from the one under the pointer upwards, that has an enabled handler of its kind.
namespace Vexlin {

/// What all handlers have in common. An object with one is hit anywhere in its rectangle, drawn or not.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Called on the object that took the press, wherever the pointer is, and early when another object takes the
/// drag.
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Called after the release, when it is over the object of the press and no other object has taken the drag.
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Called at the press, on the object that would get the drag.
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// This decides which object gets the other three drag events too.
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& event) = 0;

    /// A drag that starts along an axis that its handler does not want goes to the nearest one further out
    /// that does, if there is one. The same holds for the wheel.
    virtual bool WantsDragAlong(Axis axis) const { return true; }
};

class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// The mouse wheel.
class IScrollHandler : public virtual IEventHandler {
public:
    virtual void OnScroll(PointerEventData& event) = 0;
};

class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect(PointerEventData& event) = 0;
};

class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect(PointerEventData& event) = 0;
};

/// Gets the keys while its object is selected.
class IKeyHandler : public virtual IEventHandler {
public:
    /// Returns whether the key was used up.
    virtual bool OnKey(QKeyEvent& event) = 0;
};

} // namespace Vexlin
