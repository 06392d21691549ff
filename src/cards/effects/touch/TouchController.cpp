/*
 * Turns touch events into phase events for the registered views and keeps a clock that notices
 * when touch events stop coming. Awake finds views on child objects and subscribes them.
 * TouchAction raises the event for a phase and restarts the clock, which Update advances frame by
 * frame. Both share deltaPoint, which trails the newest move by one: Update repeats it or ends the
 * touch with it, and End clears it.
 */
#include "cards/effects/touch/TouchController.h"

#include "engine/objects/SceneObject.h"
#include "engine/space/MeshCollider.h"
#include "engine/time/Clock.h"

#include <stdexcept>

namespace Vexlin::Collectibles {
namespace {

QString PhaseName(TouchPhase phase) {
    static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    const int index = static_cast<int>(phase);
    return index >= 0 && index < 5 ? names[index] : QString::number(index);
}

} // namespace

// The order of the subscriptions matters, because Deregister pairs them with their events by
// index. A view that is null, is no QObject or is already registered is ignored.
void TouchController::Register(ITouchView* view) {
    QObject* const owner = dynamic_cast<QObject*>(view);
    if (!view || !owner || registrations.contains(view)) {
        return;
    }
    registrations.insert(
        view,
        {
            OnBeginTouch.Add(owner, [view](const TouchPoint& point) { view->OnBeginTouch(point); }),
            OnMovedTouch.Add(owner, [view](const TouchPoint& point) { view->OnMovedTouch(point); }),
            OnStationaryTouch.Add(owner, [view](const TouchPoint& point) { view->OnStationaryTouch(point); }),
            OnEndTouch.Add(owner, [view](const TouchPoint& point) { view->OnEndTouch(point); }),
        });
}

// An unregistered view yields an empty list, so a second call stops at the size check.
void TouchController::Deregister(ITouchView* view) {
    const QList<Subscription> subscriptions = registrations.take(view);
    if (subscriptions.size() != 4) {
        return;
    }
    OnBeginTouch.Remove(subscriptions[0]);
    OnMovedTouch.Remove(subscriptions[1]);
    OnStationaryTouch.Remove(subscriptions[2]);
    OnEndTouch.Remove(subscriptions[3]);
}

void TouchController::SetupTouchController() {
    meshCollider = GetComponent<MeshCollider>();
}

void TouchController::EnableTouchInteractions(bool enable) {
    if (meshCollider) {
        meshCollider->SetEnabled(enable);
    }
}

void TouchController::Awake() {
    SetupTouchController();
    // Searches direct children and takes the first touch view on each one, so a second view on the
    // same child is not registered.
    for (const Ref<SceneObject>& child : Object()->Children()) {
        for (const Ref<QObject>& component : child->GetComponents<QObject>()) {
            if (ITouchView* const view = dynamic_cast<ITouchView*>(component.Get())) {
                childViews.append(view);
                Register(view);
                break;
            }
        }
    }
}

void TouchController::OnDestroy() {
    for (ITouchView* view : std::as_const(childViews)) {
        Deregister(view);
    }
    childViews.clear();
}

void TouchController::TouchAction(const TouchPoint& touchPoint) {
    if (!IsEnabled()) {
        return;
    }
    foundInput = true;
    timeSinceLastInput = 0;
    switch (touchPoint.touch.phase) {
    case TouchPhase::Began:
        OnBeginTouch.Raise(touchPoint);
        return;
    case TouchPhase::Moved:
        deltaPoint = currentPoint;
        currentPoint = touchPoint;
        OnMovedTouch.Raise(touchPoint);
        return;
    case TouchPhase::Stationary:
        OnStationaryTouch.Raise(touchPoint);
        return;
    case TouchPhase::Ended:
    // A touch that the system takes away ends like a lifted finger, so that no view is left painting.
    case TouchPhase::Canceled:
        End(touchPoint);
        return;
    }
    throw std::out_of_range(
        ("touchPoint: No Action Assigned to this Touch Phase: " + PhaseName(touchPoint.touch.phase))
            .toStdString());
}

void TouchController::End(const TouchPoint& touchPoint) {
    deltaPoint.reset();
    OnEndTouch.Raise(touchPoint);
}

void TouchController::ForceEnd() {
    if (deltaPoint) {
        // End resets deltaPoint before it raises the event, so it needs a copy and not a reference
        // into the optional.
        const TouchPoint last = *deltaPoint;
        End(last);
    }
}

void TouchController::ForceStationary() {
    if (deltaPoint) {
        OnStationaryTouch.Raise(*deltaPoint);
    }
}

void TouchController::Update() {
    if (!foundInput) {
        return;
    }
    const float last = timeSinceLastInput;
    timeSinceLastInput += Clock::DeltaTime();
    // The clock value from before this frame decides. With frames of 0.25 s and the default
    // timeout of 0.5, the first frame after an event reads 0 and does nothing, the second reads
    // 0.25 and repeats deltaPoint as stationary, and the third reads 0.5 and ends the touch.
    if (last != 0 && last < InputTimedOutDuration && deltaPoint) {
        OnStationaryTouch.Raise(*deltaPoint);
    }
    if (last >= InputTimedOutDuration) {
        ForceEnd();
        foundInput = false;
    }
}

bool TouchController::AllowMove(const TouchPoint& touchPoint, std::optional<TouchPoint>& lastPoint,
                                float threshold) {
    if (!lastPoint) {
        lastPoint = touchPoint;
        return false;
    }
    if (Vector3::Distance(lastPoint->hit.point, touchPoint.hit.point) >= threshold) {
        lastPoint = touchPoint;
        return true;
    }
    return false;
}

} // namespace Vexlin::Collectibles
