import QtQuick
import QtQuick.Layouts
import Vexlin

// One joined journey in the tray: the campaign, the tiers climbed, a badge, a claim or restart button, and,
// unfolded, the objectives of its current tier.
Panel {
    id: item

    property var tray: null

    objectName: "CampaignPCMItem"
    width: parent ? parent.width : 1029
    spacing: Theme.gap

    CampaignPCMItem {
        timerView: timer.controller
        campaignName: name
        campaignImage: picture.image
        textureFetchAsync: picture.fetch
        imageAspectRatioFitter: picture.ratio
        campaignButton: open
        enhanceablePanel: panel
        topPanel: top
        tierController: details
        singleObjectiveProgressPanel: progress.logic
        objectiveProgressPanel: ObjectiveProgressPanelTemplate {}
        objectiveProgressRoot: lines
        progressMeter: progress.meter
        journeyProgressText: progress.text
        activityRooster: badge
        spriteToggleOnExpanded: expanded
        failedImageMaterial: picture.failedMaterial
    }
    TransitionEnhanceable { id: folding; transitionTime: Theme.smooth / 1000 }
    EnhanceablePanel { id: panel; controller: folding; toggleButton: toggle }
    ObjectTogglePropertyField { id: expanded; showIfTrue: [less]; showIfFalse: [more] }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        CampaignPicture { id: picture; Layout.preferredWidth: 280 }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall

                HeadingLabel { id: name; objectName: "TrayCampaignName"; richText: false; singleLine: true; Layout.fillWidth: true }
                Item {
                    id: badge

                    objectName: "TrayClaimBadge"
                    implicitWidth: Theme.iconSmall
                    implicitHeight: Theme.iconSmall
                    visible: false

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.danger }
                }
            }
            TimerTemplate { id: timer }
        }
        IconButton { id: open; objectName: "OpenJourney"; icon: Icons.chevronRight; term: "Campaigns/OPEN_CAMPAIGNS" }
    }
    VStack {
        id: top

        spacing: Theme.gapSmall
        Layout.fillWidth: true

        ObjectiveProgressPanelTemplate { id: progress; Layout.fillWidth: true }
        VStack { id: lines; spacing: Theme.gapSmall; visible: false }
    }
    DesignButton {
        id: toggle

        objectName: "ExpandTrayItem"
        implicitHeight: Theme.compactHeight
        Accessible.name: Loc.get("Campaigns/INFO")
        Layout.fillWidth: true

        Icon { id: more; anchors.centerIn: parent; source: Icons.chevronDown; size: Theme.iconMedium }
        Icon { id: less; anchors.centerIn: parent; source: Icons.chevronUp; size: Theme.iconMedium; visible: false }
    }
    Item {
        implicitHeight: folding.level * detailsColumn.implicitHeight
        clip: true
        visible: folding.level > 0
        Layout.fillWidth: true

        VStack {
            id: detailsColumn

            anchors { left: parent.left; right: parent.right }
            spacing: Theme.gapSmall

            PCMTierController {
                id: details

                objectiveAttachPoint: detailsColumn
                objectivesControllerTemplate: PCMObjectivesTemplate { tray: item.tray }
                objectivesController: sample.controller
            }
            PCMObjectivesTemplate { id: sample; tray: item.tray; visible: false }
        }
    }
}
