import QtQuick
import QtQuick.Layouts
import Vexlin

// One recipe of a crafting set: its name and the uses left, the state with its button, what it takes with
// the count owned, and its reward; a fold opens the counts of each card and the whole reward.
SceneObject {
    id: row

    objectName: "CraftingRecipe"
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    CraftingItemComponent {
        craftingTitleText: title
        remainingUsesText: uses
        inputSummary: inputs.panel
        outputSummary: output.panel
        numberInputsText: inputCount
        numberOutputsText: outputName
        lockedIndicator: lockedMark
        startCraftIndicator: readyMark
        craftingIndicator: runningMark
        claimableIndicator: claimableMark
        lockedRoot: locked
        requirementProgressRoot: meter
        requirementProgressMeter: meter.controller
        startCraftRoot: start
        startCraftButton: start
        craftingRoot: running
        skipButton: skip
        skipCostText: skip.label
        craftingTimer: timer.controller
        claimRoot: claim
        claimButton: claim
        enhanceablePanel: fold
        progressCountPanel: counts.controller
        progressCountPanelRoot: counts
        redeemableItemPanel: rewardList.panel
        redeemableRewardExpandPanel: rewardArea
        hiddenReward: hidden
        requirementHeaderText: requirementHeader
        rewardHeaderText: rewardHeader
        requirementsMetColor: Theme.success
        requirementsNotMetColor: Theme.text
    }
    EnhanceablePanel { id: fold; controller: unfold; toggleButton: expand }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }

    Panel {
        id: card

        padding: Theme.padding
        anchors { left: parent.left; right: parent.right }

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Icon { id: lockedMark; source: Icons.lock; size: Theme.iconMedium; color: Theme.textSecondary; visible: false }
            Icon { id: readyMark; source: Icons.checkCircle; size: Theme.iconMedium; color: Theme.success; visible: false }
            Icon { id: runningMark; source: Icons.timer; size: Theme.iconMedium; color: Theme.accent; visible: false }
            Icon { id: claimableMark; source: Icons.gift; size: Theme.iconMedium; color: Theme.gold; visible: false }
            HeadingLabel { id: title; objectName: "CraftingRecipeName"; singleLine: true; Layout.fillWidth: true }
            CaptionLabel { id: uses; objectName: "CraftingRemainingUses"; color: Theme.textSecondary; singleLine: true; visible: false }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                CaptionLabel { id: requirementHeader; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                RedeemableItemPanelTemplate { id: inputs }
                Label { id: inputCount; objectName: "CraftingInputCount"; singleLine: true }
            }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                CaptionLabel { id: rewardHeader; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(output.implicitHeight, hidden.implicitHeight)

                    RedeemableItemPanelTemplate { id: output; showsAmounts: false; anchors.horizontalCenter: parent.horizontalCenter; visible: false }
                    IconLabel { id: hidden; objectName: "CraftingHiddenReward"; anchors.centerIn: parent; icon: Icons.gift; term: "Crafting/MYSTERY_REWARD"; visible: false }
                }
                Label { id: outputName; objectName: "CraftingRewardName"; centered: true; maximumLineCount: 2; Layout.fillWidth: true; visible: false }
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            IconButton { id: expand; objectName: "CraftingRecipeMore"; icon: fold.minimized ? Icons.chevronDown : Icons.chevronUp; term: "Crafting/DETAILS" }
            Item { Layout.fillWidth: true; implicitHeight: 1 }
            IconLabel { id: locked; objectName: "CraftingLocked"; icon: Icons.lock; term: "Crafting/LOCKED_CRAFT"; visible: false }
            MeterTemplate { id: meter; objectName: "CraftingProgress"; visible: false; Layout.preferredWidth: 300 }
            PrimaryButton { id: start; objectName: "CraftingStart"; term: "Crafting/START"; compact: true; visible: false }
            HStack {
                id: running

                spacing: Theme.gapSmall
                visible: false

                TimerTemplate { id: timer; objectName: "CraftingTimer" }
                SecondaryButton { id: skip; objectName: "CraftingSkip"; icon: Icons.gem; compact: true }
            }
            ClaimButton { id: claim; objectName: "CraftingClaim"; term: "Crafting/CLAIM"; compact: true; visible: false }
        }
        VStack {
            spacing: Theme.gapSmall
            visible: !fold.minimized
            Layout.fillWidth: true

            CollectibleCountPanelTemplate { id: counts; objectName: "CraftingInputCounts"; visible: false; Layout.fillWidth: true }
            VStack {
                id: rewardArea

                spacing: Theme.gapTiny
                visible: false
                Layout.fillWidth: true

                CaptionLabel { term: "Crafting/REWARDS"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                RedeemableItemPanelTemplate { id: rewardList; objectName: "CraftingRewardList" }
            }
        }
    }
}
