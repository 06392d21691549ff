import QtQuick
import QtQuick.Layouts
import Vexlin

// The home activity row: a button for each thing waiting for the user, three to a line.
Item {
    id: module

    property alias canvas: row.canvas

    objectName: "ActivityRow"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ActivityModule {
        id: row

        loadingScreen: loading
        content: column
        emptyRoot: empty
        buttonTemplate: ActivityButtonTemplate {}
        buttonParent: buttons
        iconData: ({
            "Trade": Icons.trade,
            "Arcade": Icons.spin,
            "MysteryBox": Icons.mysteryBox,
            "Event_Claim": Icons.campaign,
            "Event_New": Icons.campaign,
            "Contest_Claim": Icons.contest,
            "Contest_New": Icons.contest,
            "Progression": Icons.leaderboard,
            "Mission": Icons.mission,
            "Fusion": Icons.fusion,
            "SetAward": Icons.award
        })
    }
    LoadingScreenController { id: loading; loadScreenArea: module }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        SectionHeader { term: "Home/ACTIVITY_ROW_TITLE"; Layout.fillWidth: true }
        GridLayoutGroup {
            id: buttons

            Layout.fillWidth: true
            // As tall as the tallest button's words, for a title that takes two lines.
            readonly property real cellHeight: {
                let tallest = 220
                for (let index = 0; index < children.length; ++index) {
                    if (children[index].visible && children[index].neededHeight !== undefined) {
                        tallest = Math.max(tallest, children[index].neededHeight)
                    }
                }
                return tallest
            }

            cellSize: Qt.vector2d((column.width - 2 * Theme.gap) / 3, cellHeight)
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            constraint: GridLayoutGroup.FixedColumnCount
            constraintCount: 3
        }
        Notice { id: empty; icon: Icons.checkCircle; term: "Home/ACTIVITY_ROW_EMPTY"; Layout.fillWidth: true }
    }
}
