#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

class FloatingPopupController;

/// The base of every floating tray: it drives its controller and turns the controller's events into hooks
/// for the concrete trays to override.
class PopupTray : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 0 without a controller.
    int InitMargin() const;
    void SetInitMargin(int margin);
    int MaxMargin() const;
    void SetMaxMargin(int margin);

    void ShowPopup(bool maximized = false, float transitionOverride = 0);
    /// Moves from the tray's current height.
    void SwitchPopup(bool maximized = false, float transitionOverride = 0);
    /// False at once without a controller.
    virtual Task<bool> Close();
    /// Closes at once, without an animation.
    virtual void Hide();

    void SetInteractionEnabled(bool enabled);
    void SetAllowClose(bool allow);
    void SetDrugButtonVisible(bool visible);
    void SetForceCloseAnimation(bool force);

protected:
    void Awake() override;

    virtual void OnCloseSelected() {}
    virtual void OnClosed() {}
    virtual void OnMaximized() {}
    virtual void OnMinimized() {}
    virtual void OnMaximizeSelected() {}
    virtual void OnMinimizeSelected() {}
    virtual void OnEnhanced(float /*level*/) {}
    virtual void OnDragged() {}

    Ref<FloatingPopupController> Controller() const { return popupController; }

private:
    AUTHORED_EXPECTED(FloatingPopupController, popupController);
};

} // namespace Vexlin
