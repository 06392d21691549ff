import QtQuick
import Vexlin

// Picks a number. Its `term` is not shown: it is the name that assistive tools speak.
Slider {
    id: control

    property string term
    // The stretch along which the handle's middle travels.
    readonly property alias travel: travel

    implicitWidth: 600
    implicitHeight: Theme.touchTarget
    handleSize: 72
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Slider
    Accessible.name: Loc.get(term)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 16
        radius: height / 2
        color: Theme.track

        Rectangle {
            width: handle.x + handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    Item {
        id: travel
        anchors.centerIn: parent
        width: parent.width - control.handleSize
        height: Theme.iconMedium
    }
    Rectangle {
        id: handle

        x: control.normalizedValue * travel.width
        anchors.verticalCenter: parent.verticalCenter
        width: control.handleSize
        height: width
        radius: width / 2
        color: Theme.white

        PressTint { pressed: control.pressed; anchors.margins: -Theme.gap; radius: width / 2 }
    }
}
