import QtQuick
import Vexlin

// A choice that stands on its own.
ChoiceToggle {
    id: control

    box.radius: 20

    Icon {
        parent: control.box
        anchors.centerIn: parent
        size: 56
        source: Icons.check
        color: Theme.textOnAccent
        visible: control.isOn
    }
}
