/*
 * Turns the touches on the screen into one report per frame of swipe, grab, pinch and touch
 * centre. Update decides when the first touch begins whether it may start a gesture, then compares
 * each touch point with the one stored a frame earlier; the WasTouching flags tell whether that
 * stored point may be used. Each path through Update ends in a report, with zeros where there is
 * no gesture, and ResetTouching announces the end of a running gesture only once.
 */
#include "cards/inspect/InspectModeInputController.h"

#include "engine/events/EngineLog.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/space/Camera.h"
#include "engine/space/RenderLayer.h"
#include "engine/space/Transform.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace Vexlin::InspectMode {

namespace {

QString PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return QStringLiteral("Began");
    case TouchPhase::Moved:
        return QStringLiteral("Moved");
    case TouchPhase::Stationary:
        return QStringLiteral("Stationary");
    case TouchPhase::Ended:
        return QStringLiteral("Ended");
    case TouchPhase::Canceled:
        return QStringLiteral("Canceled");
    }
    return {};
}

} // namespace

void InspectModeInputController::ResetTouching() {
    t0WasTouching = false;
    t1WasTouching = false;
    if (isTouching) {
        isTouching = false;
        OnIsTouchingChange.RaiseGuarded(false);
    }
}

Vector2 InspectModeInputController::ConvertTouchPoint(Vector2 screenPoint) const {
    // Without a camera the point becomes a share of the screen: (540, 480) on 1080 by 1920 gives
    // (0.5, 0.25).
    if (!viewportCamera) {
        return screenPoint / ScreenSpace::Size();
    }
    return viewportCamera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0}).XY();
}

bool InspectModeInputController::StartsGesture(Vector2 screenPoint) {
    if (!raycaster) {
        return true;
    }
    PointerEventData event;
    event.position = screenPoint;
    RaycastResults hits;
    raycaster->Raycast(event, hits);
    // An empty hit list passes too, so a touch over nothing starts a gesture; a single hit on
    // another layer, or without an object, refuses it.
    return std::ranges::all_of(hits, [](const RaycastResult& hit) {
        return hit.object && Transform::LayerOf(hit.object->Item()) == RenderLayer::IgnoreRaycast;
    });
}

void InspectModeInputController::Update() {
    const float dt = Clock::DeltaTime();
    Vector2 swipe;
    Vector2 grab;
    Vector2 touchCenter;
    float pinch = 0;
    const std::vector<Touch> touches = Input::Touches();
    // The values are captured by reference, so each call sends them as they stand at that moment.
    const auto report = [&] { OnInput.RaiseGuarded(dt, swipe, grab, pinch, touchCenter); };

    if (!Active || touches.empty()) {
        ResetTouching();
        report();
        return;
    }
    const Touch& first = touches.front();
    if (first.phase == TouchPhase::Began) {
        // Decided only here: a touch that was refused stays ignored wherever it moves afterwards.
        isTouching = StartsGesture(first.position);
        if (isTouching) {
            OnIsTouchingChange.RaiseGuarded(true);
        }
        t0WasTouching = false;
        t1WasTouching = false;
    }
    if (first.phase == TouchPhase::Ended) {
        ResetTouching();
        report();
        return;
    }
    if (!isTouching) {
        t0WasTouching = false;
        t1WasTouching = false;
        report();
        return;
    }

    const Vector2 p0 = ConvertTouchPoint(first.position);
    // Multiplying x by this measures it in screen heights, like y: 0.32 of the width on 1080 by
    // 1920 becomes 0.32 * 0.5625 = 0.18.
    const float widthPerHeight = ScreenSpace::Width() / ScreenSpace::Height();
    if (CanGesture2Touch() && touches.size() == 2) {
        const Vector2 p1 = ConvertTouchPoint(touches[1].position);
        // The frame in which the second finger lands only stores its point. After that, a distance
        // growing from 0.2 to 0.3 gives a pinch of 0.1.
        if (t0WasTouching && t1WasTouching) {
            const Vector2 center = p0 + (p1 - p0) / 2;
            const Vector2 lastCenter = t0LastPos + (t1LastPos - t0LastPos) / 2;
            pinch = CanPinch ? Vector2::Distance(p0, p1) - Vector2::Distance(t0LastPos, t1LastPos) : 0;
            grab = CanGrab ? center - lastCenter : Vector2();
            touchCenter = center;
        }
        t1LastPos = p1;
        t1WasTouching = true;
    } else {
        // The first frame after a two-finger gesture gives no swipe; t1WasTouching is cleared
        // below, so swiping resumes one frame later.
        if (CanGesture1Touch() && t0WasTouching && !t1WasTouching) {
            if (!deltaSwipe) {
                swipe.x = CanSwipeX ? (p0.x - t0LastPos.x) * (normalizeSwipe ? widthPerHeight : 1) : 0;
                swipe.y = CanSwipeY ? p0.y - t0LastPos.y : 0;
            } else if (first.deltaTime > 0) {
                // In this mode the swipe is a speed: 0.02 moved in 0.1 seconds gives 0.2. A
                // deltaTime of zero leaves it at zero instead of dividing by it.
                const Vector2 moved = ConvertTouchPoint(first.deltaPosition);
                swipe.x = CanSwipeX ? moved.x * (normalizeSwipe ? widthPerHeight : 1) / first.deltaTime : 0;
                swipe.y = CanSwipeY ? moved.y / first.deltaTime : 0;
            }
            if (PrintTouch) {
                EngineLog::Warning(Format("[{0:F5}, {1:F5}] {2} [{3:F5}, {4:F5}] {5}", swipe.x, swipe.y,
                                          PhaseName(first.phase), first.deltaPosition.x,
                                          first.deltaPosition.y, first.deltaTime));
            }
            touchCenter = p0;
        }
        pinch = 0;
        t1WasTouching = false;
    }
    t0WasTouching = true;
    t0LastPos = p0;
    report();
}

} // namespace Vexlin::InspectMode
