import QtQuick
import QtQuick.Layouts
import Vexlin

// Asks for one line of text, with a warning line for what is wrong with it.
Item {
    objectName: "InputFieldPopup"
    anchors.fill: parent
    visible: false

    InputFieldPopup {
        mainPopupPanelRT: panel
        confirmButton: confirm
        cancelButton: cancel
        confirmButtonText: confirm.label
        cancelButtonText: cancel.label
        inputField: box
        titleText: heading
        descriptionText: body
        warningText: warning
        warningRoot: warning
        placeHolderText: box.placeholderLabel
    }

    Scrim {}
    DialogPanel {
        id: panel

        spacing: Theme.gap

        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        Label { id: body; objectName: "Description"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        InputBox { id: box; objectName: "Input"; invalid: warning.visible; Layout.fillWidth: true }
        CaptionLabel { id: warning; objectName: "Warning"; color: Theme.danger; visible: false; Layout.fillWidth: true }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: cancel

                objectName: "Cancel"
                term: "Common/Cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton { id: confirm; objectName: "Confirm"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
