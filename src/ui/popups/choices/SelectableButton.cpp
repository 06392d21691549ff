/*
 * Fills one entry with its texts and picture and reports a press by number, so that a listener can
 * tell the entries apart. A press leaves the selection mark as it is; that changes through
 * ToggleButtonSelectedImage.
 */
#include "ui/popups/choices/SelectableButton.h"

#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void SelectableButton::SetButtonText(const QString& text) {
    buttonText->SetText(text);
}

void SelectableButton::SetButtonDescriptionText(const QString& text) {
    SceneObject::Of(descriptionText.GetRef())->SetActive(!text.isEmpty());
    descriptionText->SetText(text);
}

void SelectableButton::SetButtonImage(const QUrl& image) {
    buttonImage->Object()->SetActive(!image.isEmpty());
    buttonImage->SetSource(image);
}

void SelectableButton::ToggleButtonSelectedImage(bool selected) {
    buttonSelectedImage->SetActive(selected);
}

void SelectableButton::Start() {
    if (button) {
        button->Clicked.Add(this, &SelectableButton::OnClicked);
    }
}

void SelectableButton::OnClicked() {
    // The number is read at the press, so SetIndex still takes effect after Start has connected
    // the button.
    OnButtonClick.Raise(buttonNum);
}

} // namespace Vexlin
