import QtQuick
import Vexlin

// A round button of the card detail bars. Code shows `activeRoot` or `inactiveRoot` and tints the disc,
// which is the button's target graphic.
DesignButton {
    id: control

    property url icon
    property url activeIcon: icon
    property color activeColor: Theme.accent
    readonly property alias activeRoot: on
    readonly property alias inactiveRoot: off

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    targetGraphic: disc

    Image {
        id: disc

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - Theme.gapSmall
        height: width
        radius: width / 2
        color: Theme.control

        PressTint { pressed: control.pressed; radius: parent.radius }
    }
    Icon {
        id: off

        anchors.centerIn: parent
        source: control.icon
        tint: Theme.text
        opacity: control.usable ? 1 : Theme.disabledOpacity
    }
    Icon {
        id: on

        anchors.centerIn: parent
        visible: false
        source: control.activeIcon
        tint: control.activeColor
    }
}
