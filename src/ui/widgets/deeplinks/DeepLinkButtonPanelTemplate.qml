import QtQuick
import Vexlin

// The deep links of a piece of server data as a grid of buttons; hidden while there are none.
Item {
    id: panel

    readonly property alias controller: controller

    implicitHeight: buttons.implicitHeight

    GridLayoutGroup {
        id: buttons

        anchors { left: parent.left; right: parent.right }
        cellSize: Qt.vector2d((panel.width - spacing.x) / 2, Theme.touchTarget)
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        constraint: GridLayoutGroup.FixedColumnCount
        constraintCount: 2
    }
    DeepLinkButtonPanel {
        id: controller
        container: buttons
        grid: buttons
        deepLinkButtonTemplate: DeepLinkButtonTemplate {}
    }
}
