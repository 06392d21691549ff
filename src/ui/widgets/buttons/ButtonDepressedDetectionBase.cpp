#include "ui/widgets/buttons/ButtonDepressedDetectionBase.h"

#include "engine/time/Clock.h"

namespace Vexlin {

void ButtonDepressedDetectionBase::OnPointerDown(PointerEventData& event) {
    isCanceled = false;
    OnDepressed.Raise(IsInteractable());
}

void ButtonDepressedDetectionBase::OnPointerExit(PointerEventData& event) {
    isCanceled = true;
    OnCancel.Raise();
}

void ButtonDepressedDetectionBase::OnPointerUp(PointerEventData& event) {
    // A list that takes the drag releases the control early, and that is no tap.
    if (!isCanceled && !event.dragging) {
        ReportDeactivatedClick();
    }
}

void ButtonDepressedDetectionBase::ReportDeactivatedClick() {
    if (!IsInteractable() && shouldInvoke &&
        std::exchange(reportedFrame, Clock::FrameCount()) != Clock::FrameCount()) {
        onClickOnDeactivatedButton.Raise();
    }
}

} // namespace Vexlin
