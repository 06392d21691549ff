import QtQuick
import Vexlin

// The way out of a theatre mode: one button in the corner.
Item {
    objectName: "TheaterModePopup"
    anchors.fill: parent
    visible: false

    TheaterModePopup { exitButton: exit }

    IconButton {
        id: exit

        objectName: "ExitTheater"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        icon: Icons.fullscreenExit
        filled: true
        term: "Popups/EXIT_THEATER"

        BackButtonTrigger {}
    }
}
