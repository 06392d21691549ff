import QtQuick
import Vexlin

// A panel that is tapped as a whole. Give it a `term` or a `text` to name it for assistive tools.
DesignButton {
    id: control

    default property alias items: panel.data
    property alias padding: panel.padding
    property alias spacing: panel.spacing
    property alias color: panel.color
    readonly property alias panel: panel

    implicitWidth: panel.implicitWidth
    implicitHeight: panel.implicitHeight
    data: Panel {
        id: panel

        anchors.fill: parent
        highlighted: control.highlighted
        opacity: control.usable ? 1 : Theme.disabledOpacity
        scale: control.pressed ? Theme.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

        PressTint { pressed: control.pressed; radius: panel.radius; z: 1 }
    }
}
