import QtQuick
import Vexlin

// A prize's reward as a grid that fits its row: as many cells as the row is high allows, a mark that there is
// none otherwise.
Item {
    id: root

    readonly property alias controller: logic

    objectName: "ContestReward"
    implicitWidth: 560
    implicitHeight: 220

    ContestRewardView { id: logic; panel: items; invalidPrizeMark: none; grid: cells }
    RedeemableItemPanel {
        id: items

        itemAttach: cells
        itemTemplate: RedeemableItemViewTemplate {}
        isRemoveButtonVisible: false
    }

    GridLayoutGroup {
        id: cells

        objectName: "ContestRewardItems"
        anchors.fill: parent
        cellSize: Qt.vector2d(168, 220)
        spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
        startAxis: Qt.Vertical
        constraint: GridLayoutGroup.FixedRowCount
        constraintCount: 1
        childAlignment: Qt.AlignRight | Qt.AlignVCenter
    }
    CaptionLabel { id: none; objectName: "NoPrize"; anchors.centerIn: parent; term: "Contests/NO_PRIZE"; color: Theme.textMuted; visible: false }
}
