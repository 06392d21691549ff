import QtQuick
import Vexlin

// A grid of any number of tiles drawn with a few cells, with a handle beside it. Give `view` its
// `cellTemplate` for other tiles.
Item {
    id: gridRoot

    readonly property alias view: grid
    readonly property alias scrollbar: bar

    AutoScrollView {
        id: grid

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: bar.left; rightMargin: Theme.gapSmall }
        layout: AutoScrollView.VerticalGrid
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: AutoScrollCellTemplate {}
        verticalReleaseScrollbar: bar
        permanentReleaseScrollbar: false

        Item {}
    }

    ReleaseScrollbarTemplate {
        id: bar

        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
