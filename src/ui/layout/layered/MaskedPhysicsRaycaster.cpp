/*
 * Drops pointer events outside the mask, then lets the base class collect hits and passes the
 * first finger straight to a touch receiver.
 */
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"

#include "engine/space/Physics.h"
#include "engine/time/Clock.h"
#include "ui/layout/layered/ITouchActionReceiver.h"

#include "engine/input/PointerEventData.h"

namespace Vexlin {

void MaskedPhysicsRaycaster::Raycast(PointerEventData& event, RaycastResults& results) {
    if (!ignore && raycaskMask && !raycaskMask->ContainsScreenPoint(event.position)) {
        return;
    }
    PhysicsRaycaster::Raycast(event, results);
    FeedTouch();
}

void MaskedPhysicsRaycaster::FeedTouch() {
    const Ref<Camera> camera = EventCamera();
    if (!activateTouch || !camera || Input::TouchCount() == 0 || fedFrame == Clock::FrameCount()) {
        return;
    }
    // Marked before the search, so a frame whose touch hits no receiver is used up too, and
    // further raycasts in that frame do nothing.
    fedFrame = Clock::FrameCount();
    const Touch touch = Input::Touches().front();
    for (const RaycastHit& hit :
         Physics::RaycastAll(camera->ScreenPointToRay(touch.position), EventMask() & camera->CullingMask())) {
        if (!camera->IsInWorld(hit.collider->Item())) {
            continue;
        }
        const Ref<ITouchActionReceiver> receiver = hit.collider->GetComponent<ITouchActionReceiver>();
        // Hits without a receiver are passed over; the first one that has a receiver takes the
        // touch alone.
        if (receiver) {
            receiver->ReceiveTouch(camera, touch, hit);
            return;
        }
    }
}

} // namespace Vexlin
