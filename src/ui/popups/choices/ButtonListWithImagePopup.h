#pragma once

#include "ui/popups/choices/ButtonListPopup.h"

namespace Vexlin {

class SelectableButton;

/// What a list of marked choices shows. There is one button for each text; the pictures and descriptions
/// go with the texts of the same place.
struct ButtonListWithImageData {
    int StartingIndex = 0;
    OwnedCallback<int> OnSave;
    PopupCallback OnCancel;
    QList<QUrl> ButtonImages;
    QStringList ButtonTexts;
    QStringList ButtonDescriptions;
};

/// Choices with a picture and a description, one of them marked, confirmed with a save button.
class ButtonListWithImagePopup : public ButtonListPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const ButtonListWithImageData& data);
    /// Marks an index among the buttons made already.
    void Initialize(int startingIndex, OwnedCallback<int> onSaveButtonCB, PopupCallback onCancelButtonCB);
    void HandleButtonPressed(int buttonNum);
    void OnSaveButtonPressed();
    void CreateSelectableButtons(int numButtons);

protected:
    void Awake() override;

private:
    AUTHORED_TEMPLATE(selectableButtonTemplate);
    AUTHORED_REF(SceneObject, selectableButtonParent);
    AUTHORED_REQUIRED(Button, onSaveButton);

    QList<Ref<SelectableButton>> buttons;
    OwnedCallback<int> OnSaveButton;
    PopupCallback OnCancelButton;
    int selectedButton = 0;
};

} // namespace Vexlin
