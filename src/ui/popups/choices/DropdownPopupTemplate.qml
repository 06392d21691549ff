import QtQuick
import QtQuick.Layouts
import Vexlin

// The options of a dropdown; choosing one closes it.
Item {
    objectName: "DropdownPopup"
    anchors.fill: parent
    visible: false

    DropdownPopup { toggleBlock: options.controller; cancelButton: cancel }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        FilterBlockTemplate { id: options; objectName: "Options"; exclusive: true; Layout.fillWidth: true }
        TextButton {
            id: cancel

            objectName: "Cancel"
            term: "Common/Cancel"
            Layout.alignment: Qt.AlignHCenter

            BackButtonTrigger {}
        }
    }
}
