import QtQuick
import QtQuick.Layouts
import Vexlin

// The body of the chosen tier: picture, texts, the expiry countdown, the forbidden card, the objective
// selector, the objectives area with the claim button, the objective's links and its offers. With
// `objectiveBlocks` there is no selector: each objective is a folding block with its own claim.
VStack {
    id: body

    property bool objectiveBlocks: false
    readonly property alias controller: logic

    objectName: "TierBody"
    spacing: Theme.gap

    TierController {
        id: logic

        objectiveRadioButtonController: body.objectiveBlocks ? null : selector
        objectivePanelRoot: selectorRow
        objectivesController: objectives
        tierView: view
        // Blocks carry their own offers and claim; the tier's would repeat those of its last objective.
        storePanel: body.objectiveBlocks ? null : offers.controller
        tierImageController: image
        deepLinkButtonPanels: [links.controller]
        negativeCriteriaController: negative.controller
        interactWithPanelRoot: interact
    }
    TierView {
        id: view

        claimObjectiveRewardsButton: claim
        claimObjectiveRewardsRoot: body.objectiveBlocks ? null : claim
        titleText: title
        tierDescriptionText: description
        requirementDescriptionText: requirement
        rewardClaimedRoot: claimed
        failTimerRoot: expiry
        tierExpirationTimer: expiry.controller
        tierPanelCanvasGroups: [fade]
        tierFailedPanelCanvasGroups: [failFade]
    }
    CanvasGroup { id: fade }

    Panel {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        TierImageController {
            id: image

            campaignImageRoot: campaignPicture
            tireImage: tierPicture.image
            textureFetchAsync: tierPicture.fetch
            imageAspectRatioFitter: tierPicture.ratio
        }
        CampaignPicture { id: tierPicture; Layout.fillWidth: true }
        Item { id: campaignPicture; visible: false }
        TitleLabel { id: title; objectName: "TierTitle"; richText: false }
        Label { id: description; objectName: "TierDescription"; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
        CaptionLabel { id: requirement; richText: false; color: Theme.textMuted; Layout.fillWidth: true }
        TimerTemplate { id: expiry; objectName: "TierExpiry"; visible: false }
    }

    TierNegativeCriteriaTemplate { id: negative; Layout.fillWidth: true }

    VStack {
        id: failFadeRoot

        spacing: Theme.gap
        Layout.fillWidth: true

        CanvasGroup { id: failFade }

        HStack {
            id: selectorRow

            objectName: "ObjectiveSelector"
            spacing: Theme.gapSmall
            visible: false

            RadioButtonController {
                id: selector

                radioButtonTemplate: ObjectiveRadioButtonItemTemplate {}
                attachPoint: selectorRow
            }
        }
        Panel {
            spacing: Theme.gap
            Layout.fillWidth: true

            HeadingLabel { id: header; objectName: "ObjectivesHeader" }
            CaptionLabel { id: subHeader; color: Theme.textSecondary; visible: false }
            ObjectivesController {
                id: objectives

                objectiveTemplate: body.objectiveBlocks ? blockTemplate : null
                objectivesAttachPoint: blocks
                requirementsPanelTemplate: RequirementsPanelTemplate {}
                requirementsAttachPoint: requirements
                redeemablePanelTemplate: JourneyRedeemablesViewTemplate {}
                redeemableAttachPoint: rewards
                objectivesPanelHeader: header
                objectivesPanelSubHeader: subHeader
            }
            Component { id: blockTemplate; ObjectiveItemTemplate {} }
            VStack { id: blocks; spacing: Theme.gap; visible: body.objectiveBlocks; Layout.fillWidth: true }
            VStack { id: requirements; spacing: Theme.gapSmall }
            SectionHeader { term: "Campaigns/REWARDS" }
            VStack { id: rewards; spacing: Theme.gapSmall }
            ClaimButton { id: claim; objectName: "ClaimObjective"; term: "Common/Claim"; visible: false }
            StatusTag { id: claimed; term: "Campaigns/CLAIMED"; color: Theme.success; visible: false }
        }
        VStack {
            id: interact

            spacing: Theme.gapSmall
            visible: false

            SectionHeader { term: "Campaigns/GET_IT_HERE" }
            DeepLinkButtonPanelTemplate { id: links; Layout.fillWidth: true }
        }
        CampaignStorePanelTemplate { id: offers }
    }
}
