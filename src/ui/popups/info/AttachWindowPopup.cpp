/*
 * Reparents a borrowed element into the popup's window and animates it there, then does the
 * reverse on exit. Initialize records the element's parent, anchors, scale, size and place, and
 * OnExit uses those records to put it back. Both directions go through AttachObject and then
 * Resize, in that order. Close ends the popup from either path and hands the element to exitEvent.
 */
#include "ui/popups/info/AttachWindowPopup.h"

#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Maths.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

AttachWindowPopup::ResizeTarget::ResizeTarget(const RectTransform& element)
    : Scale(element.LocalScale()), Size(element.Size()), Position(element.AnchoredPosition()) {}

AttachWindowPopup::AnchorTarget::AnchorTarget(const RectTransform& element)
    : AnchorMin(element.AnchorMin()), AnchorMax(element.AnchorMax()), Pivot(element.Pivot()) {}

void AttachWindowPopup::Initialize(const Ref<RectTransform>& objectToAttach, float timeToResize,
                                   ExitCallback exitCb) {
    attachedObject = objectToAttach;
    exitEvent = std::move(exitCb);
    if (!attachedObject) {
        EngineLog::Warning("Trying to attach an object that is null!");
        return Close();
    }
    // These three are recorded before AttachObject runs, because it overwrites the parent and
    // anchors that OnExit has to restore.
    originalParent = RectTransform::Of(attachedObject->Object()->Parent());
    originalResizeTarget = ResizeTarget(*attachedObject);
    originalAnchorTarget = AnchorTarget(*attachedObject);
    if (window) {
        AttachObject(attachedObject, window.GetRef(), AnchorTarget(*window));
    }
    resizeTime = timeToResize;
    // Without a window the end target is the element's own starting values, so it stays where it
    // is.
    resizeCoroutine =
        Resize(attachedObject, window ? ResizeTarget(*window) : originalResizeTarget, resizeTime, {});
}

void AttachWindowPopup::OnExit() {
    exitButton->Object()->SetActive(false);
    overlay->SetActive(false);
    if (!attachedObject || !originalParent) {
        return Close();
    }
    AttachObject(attachedObject, originalParent, originalAnchorTarget);
    // Close is passed as the final step, so the popup lasts until the element has finished its way
    // back.
    Resize(attachedObject, originalResizeTarget, resizeTime,
           OwnedCallback<>(this, &AttachWindowPopup::Close));
}

void AttachWindowPopup::Close() {
    if (closed) {
        return;
    }
    // Set before exitEvent runs, so a receiver that calls Close again does not raise it twice.
    // When Initialize was given nothing to attach, the receiver gets a null element.
    closed = true;
    exitEvent(attachedObject);
    Destroy(Object());
}

void AttachWindowPopup::AttachObject(const Ref<RectTransform>& element, const Ref<RectTransform>& parent,
                                     const AnchorTarget& anchorTarget) {
    element->SetParentKeepingPlace(parent->Object());
    element->SetAnchorMin(anchorTarget.AnchorMin);
    element->SetAnchorMax(anchorTarget.AnchorMax);
    element->SetPivot({0.5F, 0.5F});
}

void AttachWindowPopup::Awake() {
    exitButton->Clicked.Add(this, &AttachWindowPopup::OnExit);
}

void AttachWindowPopup::OnDestroy() {
    resizeCoroutine.Stop();
}

Routine AttachWindowPopup::Resize(Ref<RectTransform> element, ResizeTarget endTarget, float seconds,
                                  std::function<void()> onDone) {
    if (!element) {
        co_return;
    }
    // Callers reparent first, so this start is measured under the new parent and anchors.
    const ResizeTarget start(*element);
    float passed = 0;
    float fraction = 0;
    while (fraction < 1) {
        co_await NextFrame();
        if (!element) {
            co_return;
        }
        passed += Clock::UnscaledDeltaTime();
        // With 0.5 seconds in all and 0.2 passed, the fraction is 0.4. The cap at 1 makes the last
        // step land exactly on the target, and a duration of 0 or less gets there in one step.
        fraction = seconds > 0 ? std::min(passed / seconds, 1.0F) : 1;
        element->SetLocalScale(Vector2::Lerp(start.Scale, endTarget.Scale, fraction));
        element->SetSize(Axis::Horizontal, Maths::Lerp(start.Size.x, endTarget.Size.x, fraction));
        element->SetSize(Axis::Vertical, Maths::Lerp(start.Size.y, endTarget.Size.y, fraction));
        element->SetAnchoredPosition(Vector2::Lerp(start.Position, endTarget.Position, fraction));
    }
    co_await NextFrame();
    if (onDone) {
        onDone();
    }
}

} // namespace Vexlin
