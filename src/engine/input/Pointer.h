#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace Vexlin {

/// Follows one finger or mouse button from its press to its release, and turns that into events for the
/// objects under it.
class Pointer {
public:
    Pointer(int id, PointerButton button);

    void Press(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    /// Ends the gesture without a click.
    void Cancel();

    /// Forgets the movement of the frame before.
    void BeginFrame();

    int Id() const { return touch.fingerId; }
    bool IsPrimary() const { return event.IsPrimary(); }
    bool HasEnded() const { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
    bool WentDownThisFrame() const { return wentDown; }
    bool IsDragging() const { return event.dragging; }
    Vector2 PressPoint() const { return pressScreenPoint; }
    const Touch& AsTouch() const { return touch; }

    /// The nearest object from `first` outwards whose drag handler wants the axis; `first` when none does.
    static Ref<SceneObject> DragHandlerAlong(const Ref<SceneObject>& first, Axis axis);

private:
    void Locate(Vector2 screenPoint);
    void Hover(Ref<SceneObject> object);
    bool HoversAlready(Ref<SceneObject> object) const;
    bool ShouldBeginDrag() const;
    void BeginDrag();
    void Finish(TouchPhase phase);

    PointerEventData event;
    Touch touch;
    Vector2 pressScreenPoint;
    /// The object under the pointer and all around it, innermost first.
    QList<Ref<SceneObject>> hovered;
    Vector2 lastMovement;
    float secondsAtRest = 0;
    bool wentDown = false;
};

} // namespace Vexlin
