#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Reports presses on a control, including those that it ignores while it is disabled. It takes no drags, so
/// a list around the control still scrolls.
class ButtonDepressedDetectionBase : public Component,
                                     public IPointerDownHandler,
                                     public IPointerExitHandler,
                                     public IPointerUpHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// With whether the control is interactable.
    Event<bool> OnDepressed;
    /// The pointer left the control.
    Event<> OnCancel;
    Event<> onClickOnDeactivatedButton;

    void SetShouldInvoke(bool state) { shouldInvoke = state; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    virtual bool IsInteractable() const = 0;
    void ReportDeactivatedClick();

private:
    bool isCanceled = false;
    bool shouldInvoke = true;
    /// A control may report the tap that the pointer has just reported.
    std::optional<std::int64_t> reportedFrame;
};

} // namespace Vexlin
