import QtQuick
import Vexlin

// One of several choices that share a `group`.
ChoiceToggle {
    id: control

    box.radius: box.width / 2

    Accessible.role: Accessible.RadioButton

    Rectangle {
        parent: control.box
        anchors.centerIn: parent
        width: 28
        height: width
        radius: width / 2
        color: Theme.textOnAccent
        visible: control.isOn
    }
}
