import QtQuick
import QtQuick.Layouts
import Vexlin

// The store's row of free rewards: the mystery box, with its countdown while it waits, and the prize wheel.
Item {
    id: module

    property alias canvas: row.canvas
    readonly property alias module: row

    objectName: "StoreRewardRow"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    RewardModule {
        id: row

        loadingScreen: loading
        content: column
        disabledRoot: resting
        buttonTemplate: ActivityButtonTemplate {}
        buttonParent: buttons
        infoIcon: Icons.info
        iconData: ({ "MysteryBox": Icons.mysteryBox, "Arcade": Icons.spin })
    }
    LoadingScreenController { id: loading; loadScreenArea: module }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        SectionHeader { term: "Home/FREE_REWARDS"; Layout.fillWidth: true }
        GridLayoutGroup {
            id: buttons

            Layout.fillWidth: true
            cellSize: Qt.vector2d((column.width - 2 * Theme.gap) / 3, 220)
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            constraint: GridLayoutGroup.FixedColumnCount
            constraintCount: 3
        }
    }
    Notice {
        id: resting

        anchors { left: parent.left; right: parent.right }
        icon: Icons.clock
        term: "Home/SPOTLIGHT_TEMPORARILY_OFF"
        visible: false
    }
}
