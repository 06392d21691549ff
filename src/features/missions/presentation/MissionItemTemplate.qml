import QtQuick
import QtQuick.Layouts
import Vexlin

// One mission: its title and what it asks, the progress so far, its reward, and a claim button once done.
Item {
    id: cell

    implicitHeight: 300
    Layout.fillWidth: true

    MissionItemView {
        id: item

        title: name
        description: asks
        progressText: count
        claimButton: claim
        goButton: go
        claimedMark: done
        requirementsRoot: progress
        rewards: reward.panel
    }

    Plate { anchors.fill: parent; highlighted: claim.visible }

    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Label { id: name; objectName: "MissionTitle"; textStyle: Theme.bodyStrong; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
            CaptionLabel { id: asks; objectName: "MissionDescription"; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            HStack {
                id: progress

                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProgressBar { value: item.progress; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
                CaptionLabel { id: count; objectName: "MissionProgress"; color: Theme.textSecondary; singleLine: true }
            }
        }
        RedeemableItemPanelTemplate { id: reward; objectName: "MissionReward"; Layout.alignment: Qt.AlignVCenter }
        Item {
            implicitWidth: Math.max(claim.implicitWidth, go.implicitWidth, done.implicitWidth)
            implicitHeight: Theme.touchTarget
            Layout.alignment: Qt.AlignVCenter

            ClaimButton { id: claim; objectName: "ClaimMission"; anchors.centerIn: parent; term: "Common/Claim"; compact: true; visible: false }
            SecondaryButton { id: go; objectName: "GoToMission"; anchors.centerIn: parent; term: "Missions/GO"; compact: true; visible: false }
            Icon { id: done; objectName: "MissionClaimed"; anchors.centerIn: parent; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false }
        }
    }
}
