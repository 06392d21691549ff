/*
 * Keeps a minimized flag and drives an enhanceable to match. A button click ends in SetState,
 * which updates the flag and its signal, then the state fields, then raises the start event, and
 * last hands the controller a callback that raises the completion event. Awake applies the
 * authored state the same way, events included.
 */
#include "ui/widgets/panels/EnhanceablePanel.h"

#include "ui/fields/PropertyField.h"

namespace Vexlin {

void EnhanceablePanel::Reset() {
    minimized = true;
    Q_EMIT minimizedChanged();
    controller->Reset();
}

void EnhanceablePanel::SetToggleButton(const Ref<Button>& button) {
    if (toggleButton) {
        toggleButton->Clicked.Remove(this, &EnhanceablePanel::Toggle);
    }
    toggleButton = button;
    toggleButton->Clicked.Add(this, &EnhanceablePanel::Toggle);
}

void EnhanceablePanel::ChangeButtonVisibility(bool showButton) {
    // Only the image is hidden; the buttons stay in place and stop responding.
    toggleButtonImage.SetActive(showButton);
    for (const Ref<Button>& button : Buttons()) {
        button->SetInteractable(showButton);
    }
}

void EnhanceablePanel::Awake() {
    for (const Ref<Button>& button : Buttons()) {
        // SetToggleButton may have run already, and a button may be listed twice; a second handler
        // would undo the first on the same click.
        if (!button->Clicked.Contains(this, &EnhanceablePanel::Toggle)) {
            button->Clicked.Add(this, &EnhanceablePanel::Toggle);
        }
    }
    SetState(minimized);
}

void EnhanceablePanel::SetState(bool isMinimized) {
    minimized = isMinimized;
    Q_EMIT minimizedChanged();
    for (const Ref<Fields::PropertyField>& field : statePropertyFields) {
        if (field) {
            field->SetValue(QString(isMinimized ? "Minimized" : "Maximized"));
        }
    }
    if (isMinimized) {
        OnMinimize.Raise();
        controller->Minimize({this, [complete = OnMinimizeComplete] { complete.Raise(); }});
    } else {
        OnMaximize.Raise();
        controller->Maximize({this, [complete = OnMaximizeComplete] { complete.Raise(); }});
    }
}

QList<Ref<Button>> EnhanceablePanel::Buttons() const {
    QList<Ref<Button>> buttons = toggleButtons;
    buttons.prepend(toggleButton.GetRef());
    buttons.removeAll(nullptr);
    return buttons;
}

} // namespace Vexlin
