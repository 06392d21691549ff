import QtQuick
import Vexlin

// A fine line between rows. `inset` keeps it clear of the edges.
Item {
    id: divider

    property real inset: 0

    implicitWidth: Theme.hairline
    implicitHeight: Theme.hairline

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: divider.inset
        anchors.rightMargin: divider.inset
        color: Theme.alpha(Theme.white, Theme.hairlineOpacity)
    }
}
