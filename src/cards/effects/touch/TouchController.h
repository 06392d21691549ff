#pragma once

#include "cards/effects/touch/TouchPoint.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "ui/layout/layered/ITouchActionReceiver.h"

#include <QHash>

#include <optional>

namespace Vexlin {
class MeshCollider;
}

namespace Vexlin::Collectibles {

/// The hub of the touch effects of one touchable card surface. It sits on the object with the surface's mesh
/// collider, follows one touch through its phases and hands each phase to its registered views. It also
/// fills the gaps: stationary phases while the finger holds still between events, and an end when events
/// stop.
class TouchController : public Component, public ITouchActionReceiver {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(Vexlin::ITouchActionReceiver)

public:
    using Component::Component;

    void Register(ITouchView* view);
    void Deregister(ITouchView* view);
    void SetupTouchController();
    /// Lets the raycaster find this surface, or not.
    void EnableTouchInteractions(bool enable);

    /// One touch event. A cancelled touch ends like a lifted finger; a phase it does not know is refused with
    /// an out-of-range error.
    void TouchAction(const TouchPoint& touchPoint);
    void ReceiveTouch(const Ref<Camera>& camera, const Touch& touch, const RaycastHit& hit) override {
        TouchAction(TouchPoint(camera, touch, hit));
    }
    void ForceEnd();
    void ForceStationary();

    /// Whether the finger has moved `threshold` world units since `lastPoint`, which then follows it. Small
    /// steps add up until they reach the threshold.
    static bool AllowMove(const TouchPoint& touchPoint, std::optional<TouchPoint>& lastPoint,
                          float threshold);

    bool FoundInput() const { return foundInput; }
    const std::optional<TouchPoint>& DeltaPoint() const { return deltaPoint; }

    Event<TouchPoint> OnBeginTouch;
    Event<TouchPoint> OnMovedTouch;
    Event<TouchPoint> OnStationaryTouch;
    Event<TouchPoint> OnEndTouch;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void End(const TouchPoint& touchPoint);

    AUTHORED(float, InputTimedOutDuration, 0.5F);

    float timeSinceLastInput = 0;
    bool foundInput = false;
    Ref<MeshCollider> meshCollider;
    std::optional<TouchPoint> currentPoint;
    std::optional<TouchPoint> deltaPoint;
    QList<ITouchView*> childViews;
    /// The four subscriptions of each registered view.
    QHash<ITouchView*, QList<Subscription>> registrations;
};

} // namespace Vexlin::Collectibles
