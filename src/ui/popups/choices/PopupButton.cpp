/*
 * Puts a label, and in the derived type an icon, on a button and passes its presses on as events
 * that carry the component itself. One press runs through the virtual OnButtonClicked, so an icon
 * button raises the base event first and then its own.
 */
#include "ui/popups/choices/PopupButton.h"

#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/ButtonLabel.h"

namespace Vexlin {

void PopupButton::Show(const QString& name, bool interactable) {
    if (button) {
        SetButtonLabel(button->Object(), name);
    } else {
        text.SetText(name);
    }
    if (button) {
        button->SetInteractable(interactable);
        button->Object()->SetActive(true);
    }
}

void PopupButton::Hide() {
    button.SetActive(false);
}

void PopupButton::Awake() {
    if (button) {
        button->Clicked.Add(this, &PopupButton::OnButtonClicked);
    }
}

void PopupButton::OnButtonClicked() {
    PopupButton::Clicked.Raise(this);
}

void PopupIconButton::Show(const QString& name, bool interactable) {
    PopupButton::Show(name, interactable);
    // Clears the picture that an earlier Show may have left.
    SetIcon({});
}

void PopupIconButton::Show(const QUrl& iconSource, const QString& name, bool interactable) {
    PopupButton::Show(name, interactable);
    SetIcon(iconSource);
}

void PopupIconButton::SetIcon(const QUrl& iconSource) {
    if (icon) {
        icon->SetSource(iconSource);
    }
    icon.SetActive(!iconSource.isEmpty());
}

void PopupIconButton::Hide() {
    if (icon) {
        icon->SetSource({});
    }
    PopupButton::Hide();
}

void PopupIconButton::OnButtonClicked() {
    // The derived Clicked hides the base one, so this call is what reaches listeners that know
    // only PopupButton.
    PopupButton::OnButtonClicked();
    Clicked.Raise(this);
}

} // namespace Vexlin
