import QtQuick
import Vexlin

// The face of a sheet that rises from the bottom, with a grip. Its lower corners lie beyond its own edge.
Panel {
    padding: Theme.margin
    topPadding: Theme.gap
    radius: Theme.radiusSheet
    color: Theme.raised
    background.anchors.bottomMargin: -radius

    Accessible.role: Accessible.Dialog

    Item {
        height: Theme.gapMedium

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.touchTarget
            height: Theme.gapSmall
            radius: height / 2
            color: Theme.track
        }
    }
}
