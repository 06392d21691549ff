/*
 * Shows options with a picture and a description, keeps one of them marked and reports it on save.
 * Pressing an option only moves the mark through HandleButtonPressed; OnSaveButtonPressed closes
 * the popup and passes on the marked index. Closing and the `closed` flag come from
 * ButtonListPopup.
 */
#include "ui/popups/choices/ButtonListWithImagePopup.h"

#include "engine/controls/Button.h"
#include "ui/popups/choices/SelectableButton.h"

namespace Vexlin {

void ButtonListWithImagePopup::Initialize(const ButtonListWithImageData& data) {
    CreateSelectableButtons(static_cast<int>(data.ButtonTexts.size()));
    // Comes after the buttons are made, because it marks the starting one among them.
    Initialize(data.StartingIndex, data.OnSave, data.OnCancel);
    for (int index = 0; index < buttons.size(); ++index) {
        const Ref<SelectableButton>& button = buttons[index];
        // QList::value returns a default for a place past the end. With three texts and two
        // pictures, the third button gets an empty URL.
        button->SetButtonImage(data.ButtonImages.value(index));
        button->SetButtonText(data.ButtonTexts.value(index));
        button->SetButtonDescriptionText(data.ButtonDescriptions.value(index));
        button->SetIndex(index);
        button->OnButtonClick.Add(this, &ButtonListWithImagePopup::HandleButtonPressed);
    }
}

void ButtonListWithImagePopup::Initialize(int startingIndex, OwnedCallback<int> onSaveButtonCB,
                                          PopupCallback onCancelButtonCB) {
    OnSaveButton = std::move(onSaveButtonCB);
    OnCancelButton = std::move(onCancelButtonCB);
    HandleButtonPressed(startingIndex);
}

void ButtonListWithImagePopup::HandleButtonPressed(int buttonNum) {
    selectedButton = buttonNum;
    // Visits every button, so the earlier mark is cleared in the same pass. An index without a
    // button leaves none marked.
    for (int index = 0; index < buttons.size(); ++index) {
        buttons[index]->ToggleButtonSelectedImage(index == buttonNum);
    }
}

void ButtonListWithImagePopup::OnSaveButtonPressed() {
    if (closed) {
        return;
    }
    Close();
    OnSaveButton(selectedButton);
}

void ButtonListWithImagePopup::CreateSelectableButtons(int numButtons) {
    if (!selectableButtonTemplate || !selectableButtonParent) {
        return;
    }
    for (int index = 0; index < numButtons; ++index) {
        if (const Ref<SelectableButton> button =
                selectableButtonTemplate.Instantiate<SelectableButton>(selectableButtonParent.GetRef())) {
            button->SetActive(true);
            // Buttons are added to those already there, so a second call lengthens the list.
            buttons.append(button);
        }
    }
}

void ButtonListWithImagePopup::Awake() {
    // The base hooks up the cancel button; without this call it would not respond.
    ButtonListPopup::Awake();
    onSaveButton->Clicked.Add(this, &ButtonListWithImagePopup::OnSaveButtonPressed);
}

} // namespace Vexlin
