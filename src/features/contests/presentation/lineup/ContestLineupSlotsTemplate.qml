import QtQuick
import Vexlin

// A lineup as a grid: five slots a row, ten at most, the cells sized to fill the grid.
Item {
    id: lineup

    readonly property alias view: slotsView

    objectName: "ContestLineupSlots"
    implicitHeight: slotsView.rowCount * 330 + (slotsView.rowCount - 1) * Theme.gap

    GridLayoutGroup {
        id: cells

        anchors.fill: parent
        spacing: Qt.vector2d(Theme.gapSmall, Theme.gap)
        constraint: GridLayoutGroup.Flexible
    }
    Item { id: nothing; objectName: "NoSlots"; anchors.fill: parent; visible: false }
    ContestLineupSlotsView {
        id: slotsView

        viewContainer: cells
        noItemsMark: nothing
        viewTemplate: ContestLineupSlotTemplate {}
        grid: cells
        lineupSlotContainer: lineup
        maxLineupSlotRowCount: 5
        maxLineupSlots: 10
    }
}
