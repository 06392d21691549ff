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
        ActivityButtonGrid { id: buttons; columnWidth: column.width; Layout.fillWidth: true }
    }
    Notice {
        id: resting

        anchors { left: parent.left; right: parent.right }
        icon: Icons.clock
        term: "Home/SPOTLIGHT_TEMPORARILY_OFF"
        visible: false
    }
}
