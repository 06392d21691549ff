import QtQuick
import Vexlin

// Lightens its parent while a control is held.
Rectangle {
    property bool pressed: false

    anchors.fill: parent
    color: Theme.white
    opacity: pressed ? Theme.pressedOpacity : 0
    enabled: false

    Behavior on opacity { NumberAnimation { duration: Theme.quick } }
}
