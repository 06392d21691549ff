import QtQuick
import QtQuick.Layouts
import Vexlin

// One mission: its title and what it asks, the progress so far, its reward, and a claim button once done.
// Its foot folds out the mission in full and what it asks for, row by row.
Item {
    id: cell

    implicitHeight: body.implicitHeight + 2 * Theme.padding
    Layout.fillWidth: true

    MissionItemView {
        id: item

        title: name
        description: asks
        progressText: count
        claimButton: claim
        goButton: go
        goButtonText: go.label
        claimedMark: done
        requirementsRoot: progress
        rewards: reward.panel
        enhanceablePanel: folding
        collectibleCountPanel: requirements.controller
        extendedDescriptionRoot: longText
        extendedDescription: longText
        expansionFooter: footer
        expansionDivider: divider
    }
    EnhanceablePanel { id: folding; controller: unfold; toggleButton: expand }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }

    Plate { anchors.fill: parent; highlighted: claim.visible }

    ColumnLayout {
        id: body

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.minimumHeight: 236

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
                SecondaryButton { id: go; objectName: "GoToMission"; anchors.centerIn: parent; compact: true; visible: false }
                Icon { id: done; objectName: "MissionClaimed"; anchors.centerIn: parent; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false }
            }
        }

        // What folds out: the mission in full, then what it asks for.
        ColumnLayout {
            objectName: "MissionExpansion"
            spacing: Theme.gapSmall
            visible: unfold.level > 0
            opacity: unfold.level
            Layout.fillWidth: true

            CaptionLabel { id: longText; objectName: "MissionLongDescription"; color: Theme.textSecondary; Layout.fillWidth: true }
            Divider { id: divider; Layout.fillWidth: true }
            CollectibleCountPanelTemplate { id: requirements; objectName: "MissionRequirements"; Layout.fillWidth: true }
        }

        Item {
            id: footer

            objectName: "MissionFooter"
            implicitHeight: Theme.touchTarget
            Layout.fillWidth: true

            TextButton {
                id: expand

                objectName: "ExpandMission"
                anchors.horizontalCenter: parent.horizontalCenter
                term: folding.minimized ? "Missions/SHOW_DETAILS" : "Missions/HIDE_DETAILS"
                trailingIcon: folding.minimized ? Icons.dropDown : Icons.dropUp
            }
        }
    }
}
