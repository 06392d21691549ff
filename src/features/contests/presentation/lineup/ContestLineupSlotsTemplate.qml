import QtQuick
import Vexlin

// A lineup as a grid: five slots a row, ten at most, the cells sized to fill the grid.
Item {
    id: lineup

    readonly property alias view: slotsView

    objectName: "ContestLineupSlots"

    GridLayoutGroup {
        id: cells

        anchors.fill: parent
        spacing: Qt.vector2d(Theme.gapSmall, Theme.gap)
        constraint: GridLayoutGroup.FixedRowCount
        constraintCount: 1
    }
    Item { id: nothing; objectName: "NoSlots"; anchors.fill: parent; visible: false }
    ContestLineupSlotsView {
        id: slotsView

        viewContainer: cells
        noItemsMark: nothing
        viewTemplate: ContestLineupSlotTemplate {}
        grid: cells
        lineupSlotContainer: cells
        maxLineupSlotRowCount: 5
        maxLineupSlots: 10
    }
}
