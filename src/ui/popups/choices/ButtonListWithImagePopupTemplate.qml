import QtQuick
import QtQuick.Layouts
import Vexlin

// Choices with pictures, one of them marked, and a save button.
Item {
    id: popup

    property alias heading: heading

    objectName: "ButtonListWithImagePopup"
    anchors.fill: parent
    visible: false

    ButtonListWithImagePopup {
        selectableButtonTemplate: SelectableButtonTemplate {}
        selectableButtonParent: choices
        onSaveButton: save
        cancelButton: cancel
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        TitleLabel { id: heading; objectName: "Title"; centered: true; visible: text !== ""; Layout.fillWidth: true }
        VStack { id: choices; spacing: Theme.gapSmall; Layout.fillWidth: true }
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
            PrimaryButton {
                id: save

                objectName: "Save"
                term: "Common/SAVE"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
