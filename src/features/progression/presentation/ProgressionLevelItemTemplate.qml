import QtQuick
import QtQuick.Layouts
import Vexlin

// One level of a season: its number, the free reward and the pass reward with their states, the points
// still needed, and a claim button once reached.
Item {
    id: cell

    implicitHeight: 330
    Layout.fillWidth: true

    ProgressionLevelItemView {
        id: level

        levelText: number
        claimButton: claim
        openButton: open
        stateText: state
        freeClaimedMark: freeDone
        bonusClaimedMark: bonusDone
        bonusLockedMark: bonusLock
        progressRoot: progress
        bonusRoot: bonusCount
        bonusCountText: bonusNumber
        freeRewards: free.panel
        bonusRewards: pass.panel
    }

    Plate { anchors.fill: parent; highlighted: level.highlighted || claim.visible }

    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        VStack {
            spacing: Theme.gapTiny
            Layout.preferredWidth: 160
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                implicitWidth: 112
                implicitHeight: 112
                radius: 56
                color: level.highlighted ? Theme.gold : Theme.accent
                Layout.alignment: Qt.AlignHCenter

                Behavior on color { ColorAnimation { duration: Theme.smooth } }

                Label { id: number; objectName: "LevelNumber"; anchors.centerIn: parent; textStyle: Theme.heading; color: Theme.white; singleLine: true; width: 104; centered: true; autoSize: true; fontSizeMin: 20 }
                // The level in full opens from its badge.
                Button { id: open; objectName: "OpenLevel"; anchors.fill: parent; Accessible.name: number.text }
            }
            ProgressBar { id: progress; objectName: "LevelProgress"; value: level.progress; visible: false; Layout.fillWidth: true }
            HStack {
                id: bonusCount

                spacing: Theme.gapTiny
                visible: false
                Layout.alignment: Qt.AlignHCenter

                Icon { source: Icons.star; color: Theme.gold; size: Theme.iconSmall }
                Label { id: bonusNumber; objectName: "BonusCount"; textStyle: Theme.bodyStrong; singleLine: true }
            }
        }
        RedeemableItemPanelTemplate { id: free; objectName: "FreeRewards"; Layout.alignment: Qt.AlignVCenter }
        Icon { id: freeDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false; Layout.alignment: Qt.AlignVCenter }
        RedeemableItemPanelTemplate { id: pass; objectName: "PassRewards"; Layout.alignment: Qt.AlignVCenter }
        Icon { id: bonusDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false; Layout.alignment: Qt.AlignVCenter }
        Icon { id: bonusLock; objectName: "PassLocked"; source: Icons.lock; color: Theme.textMuted; size: Theme.iconMedium; visible: false; Layout.alignment: Qt.AlignVCenter }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            CaptionLabel { id: state; objectName: "LevelState"; color: Theme.textSecondary; maximumLineCount: 2; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            ClaimButton { id: claim; objectName: "ClaimLevel"; term: "Common/Claim"; compact: true; visible: false; Layout.alignment: Qt.AlignRight }
        }
    }
}
