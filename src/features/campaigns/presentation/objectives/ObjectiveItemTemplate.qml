import QtQuick
import QtQuick.Layouts
import Vexlin

// One objective of a tier as a block that folds: its title and meter, then its requirements, reward and
// offers, and its claim button.
Panel {
    id: block

    objectName: "ObjectiveItem"
    width: parent ? parent.width : 1029
    spacing: Theme.gap

    ObjectiveItem {
        titleText: title
        headerObject: header
        requirementsAttach: requirements
        requirementsPanelTemplate: RequirementsPanelTemplate {}
        redeemablePanelTemplate: JourneyRedeemablesViewTemplate {}
        redeemableAttachPoint: rewards
        redeemablePanelObject: rewardsBlock
        objectiveHeaderRedeemable: headerCard.panel
        storePanel: offers.controller
        objectiveMeter: meter.controller
        expandButton: expand
        transitionEnhanceable: folding
        objectivesDividerObject: divider
        objectsToToggleOnComplete: done
        claimButtonContainer: claim
        claimButton: claim
    }
    TransitionEnhanceable { id: folding; transitionTime: Theme.smooth / 1000 }
    ObjectTogglePropertyField { id: done; showIfTrue: [tick] }

    HStack {
        id: header

        spacing: Theme.gapSmall
        Layout.fillWidth: true

        RedeemableItemPanelTemplate { id: headerCard; visible: false }
        HeadingLabel { id: title; objectName: "ObjectiveTitle"; richText: false; singleLine: true; Layout.fillWidth: true }
        Icon { id: tick; source: Icons.checkCircle; tint: Theme.success; size: Theme.iconMedium; visible: false }
        IconButton { id: expand; objectName: "ExpandObjective"; icon: folding.level > 0.5 ? Icons.chevronUp : Icons.chevronDown; term: "Campaigns/INFO" }
    }
    MeterTemplate { id: meter; Layout.fillWidth: true }
    Item {
        implicitHeight: folding.level * body.implicitHeight
        clip: true
        visible: folding.level > 0
        Layout.fillWidth: true

        VStack {
            id: body

            anchors { left: parent.left; right: parent.right }
            spacing: Theme.gap

            VStack { id: requirements; spacing: Theme.gapSmall }
            VStack {
                id: rewardsBlock

                spacing: Theme.gapSmall
                visible: false

                SectionHeader { term: "Campaigns/OBJECTIVE_REWARD" }
                VStack { id: rewards }
            }
            CampaignStorePanelTemplate { id: offers }
        }
    }
    ClaimButton { id: claim; objectName: "ClaimObjectiveItem"; term: "Common/Claim"; visible: false }
    Divider { id: divider; visible: false; Layout.fillWidth: true }
}
