import QtQuick
import QtQuick.Layouts
import Vexlin

// One recipe of the fusion hub: its group's header with the time left, then a card with the reward, what it
// needs, the progress, its limits and timer, and the one button its state allows.
RecycleScrollCell {
    id: cell

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: column.implicitHeight

    FusionHubDefinitionItem {
        titleText: title
        redeemableItemPanel: reward.panel
        fusionRequirementsItemPanel: requirements.panel
        progressBar: meter.controller
        globalLimitTagRoot: globalTag
        globalLimitTagText: globalTag.label
        userLimitTagRoot: userTag
        userLimitTagText: userTag.label
        timerTagRoot: timerTag
        craftingTimer: timer.controller
        startCraftButtonRoot: start
        startCraftButton: start
        claimButtonRoot: claim
        claimButton: claim
        skipButtonRoot: skip
        skipButton: skip
        gemCost: skip.label
        hiddenReward: hidden
        setRoot: header
        setTitle: groupTitle
        setTimer: groupTimer
        overlayButton: tap
        lockedOverlayRoot: locked
        content: card
        loadingScreen: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: cell }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        HStack {
            id: header

            objectName: "FusionGroupHeader"
            spacing: Theme.gapSmall
            visible: false
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap

            HeadingLabel { id: groupTitle; objectName: "FusionGroupTitle"; singleLine: true; Layout.fillWidth: true }
            CaptionLabel {
                id: groupTime

                objectName: "FusionGroupTimer"
                color: Theme.textSecondary
                singleLine: true

                TimerView { id: groupTimer; timeRemaining: groupTime; allowColorsControl: true; endingSoonTimeInSeconds: 3600; defaultColor: Theme.textSecondary; endingSoonColor: Theme.warning }
            }
        }
        Item {
            id: cardArea

            Layout.fillWidth: true
            implicitHeight: card.implicitHeight

            Panel {
                id: card

                objectName: "FusionRecipe"
                padding: Theme.padding
                anchors { left: parent.left; right: parent.right }

                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    HeadingLabel { id: title; objectName: "FusionRecipeName"; singleLine: true; Layout.fillWidth: true }
                    StatusTag { id: userTag; objectName: "FusionUserLimit"; visible: false }
                    StatusTag { id: globalTag; objectName: "FusionGlobalLimit"; visible: false }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(reward.implicitHeight, hidden.implicitHeight)

                    RedeemableItemPanelTemplate {
                        id: reward

                        anchors.horizontalCenter: parent.horizontalCenter
                        overlayButton: rewardTap
                        visible: false

                        Button { id: rewardTap; objectName: "FusionRewardTap"; anchors.fill: parent; visible: false }
                    }
                    IconLabel { id: hidden; anchors.centerIn: parent; icon: Icons.gift; term: "Crafting/MYSTERY_REWARD"; visible: false }
                }
                CaptionLabel { term: "Crafting/REQUIRES"; color: Theme.textSecondary; visible: requirements.visible; Layout.fillWidth: true }
                FusionRequirementsPanelTemplate { id: requirements; Layout.alignment: Qt.AlignHCenter }
                MeterTemplate { id: meter; Layout.fillWidth: true }
                HStack {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    HStack { id: timerTag; spacing: Theme.gapSmall; visible: false; TimerTemplate { id: timer } }
                    Item { Layout.fillWidth: true; implicitHeight: 1 }
                    PrimaryButton { id: start; objectName: "FusionStart"; term: "Crafting/START"; compact: true; visible: false }
                    SecondaryButton { id: skip; objectName: "FusionSkip"; icon: Icons.gem; compact: true; visible: false }
                    ClaimButton { id: claim; objectName: "FusionClaim"; term: "Crafting/CLAIM"; compact: true; visible: false }
                }
            }
            Button { id: tap; objectName: "FusionRecipeTap"; anchors.fill: parent; visible: false }
            Rectangle {
                id: locked

                objectName: "FusionLocked"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.alpha(Theme.sunken, 0.7)
                visible: false

                IconLabel { anchors.centerIn: parent; icon: Icons.lock; term: "Crafting/LOCKED" }
            }
        }
    }
}
