import QtQuick
import Vexlin

// A button of a tier's objective selector.
DesignButton {
    id: button

    objectName: "ObjectiveButton"
    width: 220
    height: Theme.compactHeight
    Accessible.name: number.text

    ObjectiveRadioButtonItem {
        tierButton: button
        buttonText: number
        buttonBackground: face
        activatedColor: Theme.accent
        deactivatedColor: Theme.control
    }

    Image { id: face; anchors.fill: parent; radius: height / 2; color: Theme.control }
    Label { id: number; anchors.centerIn: parent; textStyle: Theme.button; singleLine: true }
}
