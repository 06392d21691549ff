import QtQuick
import QtQuick.Layouts
import Vexlin

// A plain display in a panel, with a button that closes it. Its children go into the panel.
Item {
    id: popup

    default property alias content: body.data

    objectName: "DisplayPopup"
    anchors.fill: parent

    DisplayPopup { exitButton: exit }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        IconButton {
            id: exit

            objectName: "Exit"
            icon: Icons.close
            term: "Design/CLOSE"
            Layout.alignment: Qt.AlignRight

            BackButtonTrigger {}
        }
        VStack { id: body; spacing: Theme.gap; Layout.fillWidth: true }
    }
}
