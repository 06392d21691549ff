import QtQuick
import Vexlin

// Pips for a few items, and a handle on a track for many.
Item {
    readonly property alias bar: notches

    implicitWidth: 900
    implicitHeight: Theme.iconLarge

    Row {
        anchors.centerIn: parent

        AdaptiveNotchedScrollbar {
            id: notches

            scrollbar: track
            pipTemplate: NotchedScrollbarPipTemplate {}
        }
    }

    ReleaseScrollbarTemplate {
        id: track

        anchors.fill: parent
        direction: ReleaseScrollbar.Horizontal
    }
}
