import QtQuick
import QtQuick.Layouts
import Vexlin

// The head of a mission tab's cell: the mission's title and what it asks, the progress so far and its
// deadline, its reward, and the way to where it is done or the claim once it is.
Item {
    implicitHeight: column.implicitHeight
    anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined }

    TabMissionItemBaseView {
        title: name
        description: asks
        progressMeter: meter.controller
        expirationTime: deadline
        viewRoot: goRoot
        deeplinkButton: go.controller
        claimRoot: claim
        claimButton: claim
        redeemableItemPanel: reward.panel
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            ColumnLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                Label { id: name; objectName: "MissionTitle"; textStyle: Theme.bodyStrong; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                CaptionLabel { id: asks; objectName: "MissionDescription"; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            }
            Item {
                implicitWidth: Math.max(claim.implicitWidth, goRoot.implicitWidth)
                implicitHeight: Theme.touchTarget
                Layout.alignment: Qt.AlignVCenter

                ClaimButton { id: claim; objectName: "ClaimMission"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; term: "Common/Claim"; compact: true; visible: false }
                Item {
                    id: goRoot

                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    implicitWidth: go.implicitWidth
                    implicitHeight: go.implicitHeight
                    visible: false

                    DeepLinkSimpleButtonTemplate { id: go; objectName: "GoToMission"; anchors.centerIn: parent }
                }
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            ColumnLayout {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                MeterTemplate { id: meter; objectName: "MissionProgress"; Layout.fillWidth: true }
                CaptionLabel { id: ends; objectName: "MissionDeadline"; color: Theme.textMuted; singleLine: true; visible: false; Layout.fillWidth: true; TimerView { id: deadline; timeRemaining: ends } }
            }
            RedeemableItemPanelTemplate { id: reward; objectName: "MissionReward"; Layout.alignment: Qt.AlignVCenter }
        }
    }
}
