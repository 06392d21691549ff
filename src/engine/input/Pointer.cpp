/*
 * Turns the positions of one pointer into events for scene objects: enter and exit, down and up,
 * drag and click. A new position goes through `Locate`, which updates the hover before any drag or
 * click event is sent. `Press` settles who may receive the click and the drag, `Move` starts and
 * feeds the drag, and `Finish` closes what is open after a release or a cancel alike.
 */
#include "engine/input/Pointer.h"

#include "engine/input/HitTest.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerSystem.h"
#include "engine/time/Clock.h"

namespace Vexlin {

using namespace PointerEvents;

namespace {

/// A pointer that moved this recently was flung, even if the release itself reports no movement.
constexpr float FlingMemorySeconds = 0.06F;

} // namespace

Pointer::Pointer(int id, PointerButton button)
    : event{.pointerId = id, .button = button}, touch{.fingerId = id} {}

void Pointer::Press(Vector2 screenPoint) {
    wentDown = true;
    touch.position = pressScreenPoint = screenPoint;
    Locate(screenPoint);
    event.delta = {};
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    event.eligibleForClick = true;

    const Ref<SceneObject> hit = event.pressRaycast.object;
    PointerSystem& system = PointerSystem::Instance();
    // Done before the down event goes out, so that an object which selects itself in
    // `OnPointerDown` stays selected.
    if (FindHandler<ISelectHandler>(hit) != system.Selected()) {
        system.SetSelected(nullptr);
    }
    event.pointerClick = FindHandler<IPointerClickHandler>(hit);
    const Ref<SceneObject> pressed = Bubble(hit, &IPointerDownHandler::OnPointerDown, event);
    // With no taker for the down event the click target counts as pressed; otherwise `BeginDrag`
    // would cancel the click of an object that takes both clicks and drags.
    event.pointerPress = pressed ? pressed : event.pointerClick;
    HandDragOver(event, FindHandler<IDragHandler>(hit));
}

void Pointer::Move(Vector2 screenPoint) {
    if (screenPoint == touch.position) {
        return;
    }
    touch.deltaPosition += screenPoint - touch.position;
    touch.position = screenPoint;
    touch.phase = wentDown ? TouchPhase::Began : TouchPhase::Moved;
    Locate(screenPoint);
    lastMovement = event.delta;
    secondsAtRest = 0;

    if (ShouldBeginDrag()) {
        BeginDrag();
    }
    if (event.dragging) {
        Send(event.pointerDrag, &IDragHandler::OnDrag, event);
    }
}

void Pointer::Release(Vector2 screenPoint) {
    Move(screenPoint);
    // `Move` returns early when the point is unchanged, but the scene may have shifted beneath it,
    // and `Finish` judges the click by what lies there now.
    Locate(screenPoint);
    // The second `Locate` has overwritten the delta, so the last movement is put back: after 0.05
    // s at rest it still counts, after 0.07 s the delta is zero.
    event.delta = secondsAtRest <= FlingMemorySeconds ? lastMovement : Vector2();
    Finish(TouchPhase::Ended);
}

void Pointer::Cancel() {
    event.delta = {};
    event.eligibleForClick = false;
    Finish(TouchPhase::Canceled);
}

void Pointer::BeginFrame() {
    wentDown = false;
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
    touch.deltaTime = Clock::UnscaledDeltaTime();
    secondsAtRest += touch.deltaTime;
}

Ref<SceneObject> Pointer::DragHandlerAlong(const Ref<SceneObject>& first, Axis axis) {
    for (Ref<SceneObject> object = first; object; object = object->Parent()) {
        const auto* handler = HandlerOn<IDragHandler>(object);
        if (handler && handler->WantsDragAlong(axis)) {
            return object;
        }
    }
    return first;
}

void Pointer::Locate(Vector2 screenPoint) {
    // Raycasters may change the position during the test, so the delta is taken only afterwards.
    const Vector2 before = std::exchange(event.position, screenPoint);
    event.currentRaycast = HitTest::Front(event);
    event.delta = event.position - before;
    Hover(event.currentRaycast.object);
}

// Parents count as hovered too: going from one child to its sibling sends exit and enter to those
// two, and nothing to their parent.
void Pointer::Hover(Ref<SceneObject> object) {
    event.pointerEnter = object;
    if (HoversAlready(object)) {
        return;
    }
    QList<Ref<SceneObject>> now;
    for (; object; object = object->Parent()) {
        now.emplace_back(object);
    }
    const auto before = std::exchange(hovered, now);
    for (const auto& left : before) {
        if (!now.contains(left)) {
            Send(left, &IPointerExitHandler::OnPointerExit, event);
        }
    }
    for (const auto& entered : now) {
        if (!before.contains(entered)) {
            Send(entered, &IPointerEnterHandler::OnPointerEnter, event);
        }
    }
}

/// Whether the object and all around it are those hovered already, outwards in the same order: a pointer
/// moving over one thing, as most moves do, then enters and leaves nothing.
bool Pointer::HoversAlready(Ref<SceneObject> object) const {
    qsizetype held = 0;
    for (; object; object = object->Parent(), ++held) {
        if (held == hovered.size() || hovered[held] != object) {
            return false;
        }
    }
    return held == hovered.size();
}

bool Pointer::ShouldBeginDrag() const {
    const float travel = Vector2::Distance(touch.position, pressScreenPoint);
    return !event.dragging && event.pointerDrag &&
           (!event.useDragThreshold || travel >= PointerSystem::Instance().DragThreshold());
}

void Pointer::BeginDrag() {
    // Only now is the direction of travel known, so a handler further out that wants this axis may
    // take the drag over.
    const Ref<SceneObject> taker = DragHandlerAlong(event.pointerDrag, event.TravelAxis());
    if (taker != event.pointerDrag) {
        HandDragOver(event, taker);
    }
    Send(event.pointerDrag, &IBeginDragHandler::OnBeginDrag, event);
    event.dragging = true;

    if (event.pointerPress != event.pointerDrag) {
        event.eligibleForClick = false;
        // Clearing `pointerPress` keeps `Finish` from sending the same object a second up event.
        Send(std::exchange(event.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
}

void Pointer::Finish(TouchPhase phase) {
    touch.phase = phase;
    Send(event.pointerPress, &IPointerUpHandler::OnPointerUp, event);

    const Ref<SceneObject> clickable = FindHandler<IPointerClickHandler>(event.currentRaycast.object);
    // Press and release must find the same click handler, though they may hit different children
    // of it.
    if (event.eligibleForClick && clickable == event.pointerClick) {
        Send(clickable, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        Send(event.pointerDrag, &IEndDragHandler::OnEndDrag, event);
    }
    Hover(nullptr);
}

} // namespace Vexlin
