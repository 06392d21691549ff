import QtQuick
import Vexlin

// Shows that something is under way. It turns only while it is visible.
Item {
    id: spinner

    property real size: 108
    property alias color: ring.color

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Animation
    Accessible.name: Loc.get("Design/LOADING")

    Icon {
        id: ring

        anchors.centerIn: parent
        size: spinner.size
        source: Theme.spinnerImage
        color: Theme.accent

        Spin { secondsPerTurn: 0.9 }
    }
}
