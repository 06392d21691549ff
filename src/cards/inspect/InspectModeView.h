#pragma once

#include "cards/inspect/InspectModeTypes.h"
#include "engine/events/Event.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class EnhanceablePanel;
class Enhanceable;
class Toggle;
} // namespace Vexlin

namespace Vexlin::Fields {
class PropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::InspectMode {

/// The controls over an inspected card: exit, mode, reset and orientation buttons, and the switches for
/// spinning, tilting, zooming and panning. It fades in and out, and reports what the user chose.
class InspectModeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnViewOptions;
    Event<> OnExit;
    Event<> OnMode;
    Event<> OnReset;
    Event<> OnOrientation;
    Event<bool> OnRotateX;
    Event<bool> OnRotateY;
    Event<bool> OnZoom;
    Event<bool> OnPan;

    void SetVisibility(bool isVisible);
    bool IsVisible() const { return visibile; }
    void SetMode(Mode mode);
    void SetModeInteractable(bool interactable);
    void SetModeVisible(bool isVisible);
    // These set a switch without reporting it.
    void SetRotateX(bool value);
    void SetRotateY(bool value);
    void SetZoom(bool value);
    void SetPan(bool value);

protected:
    void Awake() override;

private:
    void OnVisibilityChange(float level);
    void OnHandleViewOptions() { OnViewOptions.RaiseGuarded(); }
    void OnHandleExit() { OnExit.RaiseGuarded(); }
    void OnHandleMode() { OnMode.RaiseGuarded(); }
    void OnHandleReset() { OnReset.RaiseGuarded(); }
    void OnHandleOrientation() { OnOrientation.RaiseGuarded(); }
    void OnHandleRotateX(bool value) { OnRotateX.RaiseGuarded(value); }
    void OnHandleRotateY(bool value) { OnRotateY.RaiseGuarded(value); }
    void OnHandleZoom(bool value) { OnZoom.RaiseGuarded(value); }
    void OnHandlePan(bool value) { OnPan.RaiseGuarded(value); }

    AUTHORED_REQUIRED(Enhanceable, visibilityEnhanceable);
    AUTHORED_REF(EnhanceablePanel, optionsPanel);
    AUTHORED_LIST(Fields::PropertyField, modePropertyFields);
    AUTHORED_REQUIRED(Button, modeToggle);
    AUTHORED_REF(Button, resetButton);
    AUTHORED_REF(Button, orientationButton);
    AUTHORED_REF(Button, exitButton);
    AUTHORED_REQUIRED(Toggle, rotateXToggle);
    AUTHORED_REQUIRED(Toggle, rotateYToggle);
    AUTHORED_REQUIRED(Toggle, zoomToggle);
    AUTHORED_REQUIRED(Toggle, panToggle);

    bool visibile = false;
};

} // namespace Vexlin::InspectMode
