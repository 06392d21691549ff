import QtQuick
import Vexlin

// A window that an element of a screen moves into for a closer look.
Item {
    objectName: "AttachWindowPopup"
    anchors.fill: parent
    visible: false

    AttachWindowPopup { window: window; overlay: overlay; exitButton: exit }

    Scrim { id: overlay }
    Item {
        id: window

        objectName: "Window"
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gapHuge * 2; bottomMargin: Theme.gapHuge * 2 }
    }
    IconButton {
        id: exit

        objectName: "Exit"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        icon: Icons.close
        filled: true
        term: "Design/CLOSE"

        BackButtonTrigger {}
    }
}
