import QtQuick
import Vexlin

// The picture of a switch.
Rectangle {
    id: track

    property bool isOn: false
    property bool pressed: false
    property real progress: isOn ? 1 : 0
    readonly property real inset: 9

    implicitWidth: 153
    implicitHeight: 90
    radius: height / 2
    color: Qt.tint(Theme.track, Theme.alpha(Theme.accent, progress))

    Behavior on progress { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

    Rectangle {
        x: track.inset + track.progress * (track.width - width - 2 * track.inset)
        y: track.inset
        width: height + (track.pressed ? Theme.gapSmall : 0)
        height: track.height - 2 * track.inset
        radius: height / 2
        color: Theme.white

        Behavior on width { NumberAnimation { duration: Theme.quick } }
    }
}
