import QtQuick
import Vexlin

// A prize as its row of items, or a mark that there is none.
Item {
    id: root

    readonly property alias controller: logic

    objectName: "ContestPrizeInfo"
    implicitWidth: Math.max(items.implicitWidth, none.implicitWidth)
    implicitHeight: Math.max(items.implicitHeight, none.implicitHeight)

    ContestPrizeInfoView { id: logic; panel: items.panel; invalidPrizeMark: none }

    RedeemableItemPanelTemplate { id: items; anchors.left: parent.left }
    CaptionLabel { id: none; objectName: "NoPrize"; term: "Contests/NO_PRIZE"; color: Theme.textMuted; visible: false }
}
