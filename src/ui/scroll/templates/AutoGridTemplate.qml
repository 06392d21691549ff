import QtQuick
import Vexlin

// A grid of any number of tiles drawn with a few cells, with a handle beside it. Give `view` its
// `cellTemplate` for other tiles.
Item {
    id: gridRoot

    readonly property alias view: grid
    readonly property alias scrollbar: bar
    // The width of the screen's margin beside the grid. Given, the tiles take the whole width, level with what
    // stands above them, and the handle runs in the middle of the margin.
    property real handleMargin: 0
    readonly property bool handleInMargin: handleMargin > 0

    AutoScrollView {
        id: grid

        anchors {
            left: parent.left
            top: parent.top
            bottom: parent.bottom
            right: gridRoot.handleInMargin ? parent.right : bar.left
            rightMargin: gridRoot.handleInMargin ? 0 : Theme.gapSmall
        }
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

        anchors {
            right: parent.right
            rightMargin: gridRoot.handleInMargin ? -(gridRoot.handleMargin + width) / 2 : 0
            top: parent.top
            bottom: parent.bottom
        }
    }
}
