import QtQuick
import QtQuick.Layouts
import Vexlin

// One mission: its title and what it asks, the progress so far and its deadline, its reward with the cards
// and avatars it brings, and a claim button once done. Its foot folds out the mission in full and what it
// asks for, row by row.
Item {
    id: cell

    implicitHeight: body.implicitHeight + 2 * Theme.padding
    Layout.fillWidth: true

    MissionItemView {
        id: item

        loadingScreen: loading
        title: name
        description: asks
        redeemableAvatarRoot: avatars
        redeemableAvatar: MissionRewardAvatarTemplate {}
        redeemableView: summary
        progressMeter: meter.controller
        expirationTime: deadline
        extendedDescriptionRoot: longText
        extendedDescription: longText
        expansionDivider: divider
        collectibleCountPanel: requirements.controller
        viewRoot: goRoot
        deeplinkButton: go.controller
        claimRoot: claim
        claimButton: claim
        collectibleParentRectTransform: cards
        collectibleRewardTemplate: MissionRewardCardTemplate {}
        enhanceablePanel: folding
        transitionEnhanceable: unfold
        expansionFooter: footer
    }
    EnhanceablePanel { id: folding; controller: unfold; toggleButton: expand }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }
    LoadingScreenController { id: loading; loadScreenArea: rewards }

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
                MeterTemplate { id: meter; objectName: "MissionProgress"; Layout.fillWidth: true }
                CaptionLabel { id: ends; objectName: "MissionDeadline"; color: Theme.textMuted; singleLine: true; visible: false; Layout.fillWidth: true; TimerView { id: deadline; timeRemaining: ends } }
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

        // The reward: what it counts, then the avatars and the cards, each open to a look.
        Flow {
            id: rewards

            objectName: "MissionReward"
            spacing: Theme.gap
            Layout.fillWidth: true

            RedeemableSummaryTemplate { id: summary }
            Row { id: avatars; objectName: "MissionRewardAvatars"; spacing: Theme.gapSmall; visible: false }
            Row { id: cards; objectName: "MissionRewardCards"; spacing: Theme.gapSmall; visible: false }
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
