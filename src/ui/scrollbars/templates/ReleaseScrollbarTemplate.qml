import QtQuick
import Vexlin

// A thin track with a handle that the thumb can take; the list follows when it is let go. A faint mark keeps
// the place where the handle was taken from.
ReleaseScrollbar {
    id: bar

    readonly property bool horizontal: direction === ReleaseScrollbar.Horizontal

    implicitWidth: horizontal ? 900 : Theme.touchTarget / 2
    implicitHeight: horizontal ? Theme.touchTarget / 2 : 900
    dragHandle: handle
    dragMarker: marker
    minDragIndicatorSize: Theme.touchTarget / 2

    Accessible.role: Accessible.ScrollBar

    FlatBox {
        anchors.centerIn: parent
        width: bar.horizontal ? parent.width : Theme.gapSmall
        height: bar.horizontal ? Theme.gapSmall : parent.height
        radius: Theme.gapTiny
        color: Theme.track
    }

    Item {
        id: marker

        width: bar.horizontal ? 0 : bar.width
        height: bar.horizontal ? bar.height : 0

        FlatBox {
            anchors.centerIn: parent
            width: bar.horizontal ? parent.width : Theme.gap
            height: bar.horizontal ? Theme.gap : parent.height
            radius: Theme.gapSmall
            color: Theme.alpha(Theme.accent, Theme.tintOpacity)
        }
    }

    Item {
        id: handle

        width: bar.horizontal ? 0 : bar.width
        height: bar.horizontal ? bar.height : 0

        FlatBox {
            anchors.centerIn: parent
            width: bar.horizontal ? parent.width : (bar.held ? Theme.gapMedium : Theme.gap)
            height: bar.horizontal ? (bar.held ? Theme.gapMedium : Theme.gap) : parent.height
            radius: Math.min(width, height) / 2
            color: bar.held ? Theme.accentLight : Theme.accent
        }
    }
}
