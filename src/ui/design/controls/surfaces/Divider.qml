import QtQuick
import Vexlin

// A fine line between rows. `inset` keeps it clear of the edges.
Item {
    id: divider

    property real inset: 0

    implicitWidth: Theme.hairline
    implicitHeight: Theme.hairline

    // Drawn from the same page as the boxes and texts around it, so that it joins their batch.
    FlatBox {
        anchors.fill: parent
        anchors.leftMargin: divider.inset
        anchors.rightMargin: divider.inset
        softEdge: false
        color: Theme.alpha(Theme.white, Theme.hairlineOpacity)
    }
}
