/*
 * Connects the on-screen inspection controls to events that a listener can subscribe to, and
 * writes state back into the controls. A click or switch change passes through a handler that
 * raises the matching event, while the switch setters bypass notification. Showing and hiding run
 * through an enhanceable, whose reported level together with the visibile flag decides when the
 * object is switched off.
 */
#include "cards/inspect/InspectModeView.h"

#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/fields/PropertyField.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::InspectMode {

void InspectModeView::Awake() {
    visibilityEnhanceable->OnEnhance.Add(this, &InspectModeView::OnVisibilityChange);
    if (optionsPanel) {
        optionsPanel->OnMaximize.Add(this, &InspectModeView::OnHandleViewOptions);
    }
    // A button left unset is skipped. The mode control is a plain button too, so the view holds no
    // mode of its own and displays one only through SetMode.
    const std::pair<Ref<Button>, void (InspectModeView::*)()> buttons[] = {
        {exitButton.Get(), &InspectModeView::OnHandleExit},
        {modeToggle.Get(), &InspectModeView::OnHandleMode},
        {resetButton.Get(), &InspectModeView::OnHandleReset},
        {orientationButton.Get(), &InspectModeView::OnHandleOrientation},
    };
    for (const auto& [button, handler] : buttons) {
        if (button) {
            button->Clicked.Add(this, handler);
        }
    }
    const std::pair<Ref<Toggle>, void (InspectModeView::*)(bool)> toggles[] = {
        {rotateXToggle.Get(), &InspectModeView::OnHandleRotateX},
        {rotateYToggle.Get(), &InspectModeView::OnHandleRotateY},
        {zoomToggle.Get(), &InspectModeView::OnHandleZoom},
        {panToggle.Get(), &InspectModeView::OnHandlePan},
    };
    for (const auto& [toggle, handler] : toggles) {
        if (toggle) {
            toggle->ValueChanged.Add(this, handler);
        }
    }
}

void InspectModeView::SetVisibility(bool isVisible) {
    // Stored before the fade starts because OnVisibilityChange reads it: once a show interrupts a
    // fade-out, a level of 0 no longer switches the object off.
    visibile = isVisible;
    if (isVisible) {
        Object()->SetActive(true);
    }
    if (isVisible) {
        visibilityEnhanceable->Maximize();
        return;
    }
    visibilityEnhanceable->Minimize();
    // Already faded out: no level will be reported, so the controls go now.
    if (visibilityEnhanceable->Level() <= 0) {
        Object()->SetActive(false);
    }
}

void InspectModeView::OnVisibilityChange(float level) {
    if (level <= 0 && !visibile) {
        Object()->SetActive(false);
    }
}

void InspectModeView::SetMode(Mode mode) {
    for (const Ref<Fields::PropertyField>& field : modePropertyFields) {
        if (field) {
            static_cast<void>(field->SetValue(Value(ModeName(mode))));
        }
    }
}

void InspectModeView::SetModeInteractable(bool interactable) {
    modeToggle->SetInteractable(interactable);
}

void InspectModeView::SetModeVisible(bool isVisible) {
    modeToggle->Object()->SetActive(isVisible);
}

void InspectModeView::SetRotateX(bool value) {
    // A value written by code therefore does not come back through OnHandleRotateX as if the user
    // had chosen it.
    rotateXToggle->SetIsOnWithoutNotify(value);
}

void InspectModeView::SetRotateY(bool value) {
    rotateYToggle->SetIsOnWithoutNotify(value);
}

void InspectModeView::SetZoom(bool value) {
    zoomToggle->SetIsOnWithoutNotify(value);
}

void InspectModeView::SetPan(bool value) {
    panToggle->SetIsOnWithoutNotify(value);
}

} // namespace Vexlin::InspectMode
