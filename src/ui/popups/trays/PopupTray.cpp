/*
 * Passes a tray's settings and its show, switch, close and hide requests on to a
 * FloatingPopupController, and carries that controller's events back into virtual hooks. Margins
 * and flags live in the controller alone, as nothing is stored here. Without a controller the
 * setters and commands do nothing and Awake subscribes to nothing, so it connects no hook.
 */
#include "ui/popups/trays/PopupTray.h"

#include "engine/tasks/Tasks.h"
#include "ui/popups/trays/FloatingPopupController.h"

namespace Vexlin {

int PopupTray::InitMargin() const {
    return popupController ? popupController->InitMargin() : 0;
}

void PopupTray::SetInitMargin(int margin) {
    if (popupController) {
        popupController->SetInitMargin(margin);
    }
}

int PopupTray::MaxMargin() const {
    return popupController ? popupController->MaxMargin() : 0;
}

void PopupTray::SetMaxMargin(int margin) {
    if (popupController) {
        popupController->SetMaxMargin(margin);
    }
}

// Starts the opening from the closed height: the false is the controller's `switching` flag, which
// SwitchPopup sets to true to start from where the tray stands.
void PopupTray::ShowPopup(bool maximized, float transitionOverride) {
    if (popupController) {
        popupController->Switch(maximized, false, transitionOverride);
    }
}

void PopupTray::SwitchPopup(bool maximized, float transitionOverride) {
    if (popupController) {
        popupController->Switch(maximized, true, transitionOverride);
    }
}

Task<bool> PopupTray::Close() {
    if (!popupController) {
        co_return false;
    }
    co_return co_await popupController->Close();
}

void PopupTray::Hide() {
    if (popupController) {
        popupController->Hide();
    }
}

void PopupTray::SetInteractionEnabled(bool enabled) {
    if (popupController) {
        popupController->SetInteractionEnabled(enabled);
    }
}

void PopupTray::SetAllowClose(bool allow) {
    if (popupController) {
        popupController->SetAllowClose(allow);
    }
}

void PopupTray::SetDrugButtonVisible(bool visible) {
    if (popupController) {
        popupController->SetDragButtonVisible(visible);
    }
}

void PopupTray::SetForceCloseAnimation(bool force) {
    if (popupController) {
        popupController->SetForceCloseAnimation(force);
    }
}

// An override in a concrete tray has to call this one, or none of the hooks below is connected.
// The pointers name virtual methods, so an event reaches the concrete tray's override.
void PopupTray::Awake() {
    if (!popupController) {
        return;
    }
    FloatingPopupController& controller = *popupController;
    controller.CloseSelected.Add(this, &PopupTray::OnCloseSelected);
    controller.Closed.Add(this, &PopupTray::OnClosed);
    controller.Maximized.Add(this, &PopupTray::OnMaximized);
    controller.Minimized.Add(this, &PopupTray::OnMinimized);
    controller.MaximizeSelected.Add(this, &PopupTray::OnMaximizeSelected);
    controller.MinimizeSelected.Add(this, &PopupTray::OnMinimizeSelected);
    controller.Enhanced.Add(this, &PopupTray::OnEnhanced);
    controller.Dragged.Add(this, &PopupTray::OnDragged);
}

} // namespace Vexlin
