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
        ActivityButtonGrid { id: buttons; columnWidth: column.width; Layout.fillWidth: true }
        Notice { id: empty; icon: Icons.checkCircle; term: "Home/ACTIVITY_ROW_EMPTY"; Layout.fillWidth: true }
    }
}
