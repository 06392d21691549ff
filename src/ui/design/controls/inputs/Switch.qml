import QtQuick
import Vexlin

// A switch on its own. Its `term` is not shown: it is the name that assistive tools speak.
NamedToggle {
    id: control

    implicitWidth: track.implicitWidth
    implicitHeight: Theme.touchTarget

    SwitchTrack { id: track; anchors.centerIn: parent; isOn: control.isOn; pressed: control.pressed }
}
