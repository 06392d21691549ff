import QtQuick
import QtQuick.Layouts
import Vexlin

// One objective of an expanded tray item: its requirements, then its rewards.
Panel {
    id: block

    property var tray: null
    readonly property alias controller: logic

    objectName: "TrayObjective"
    width: parent ? parent.width : 1029
    spacing: Theme.gap

    PCMObjectivesController {
        id: logic

        popupController: block.tray
        requirementTemplate: RequirementComplexItemTemplate {}
        requirementsRoot: requirements
        rewardsRoot: rewardsRoot
        backroundImage: face
        backgroundColors: [Theme.surface, Theme.raised, Theme.control]
        redeemablePanelTemplate: JourneyRedeemablesViewTemplate {}
        redeemableAttachPoint: rewards
    }
    Image { id: face; anchors.fill: parent; radius: Theme.radius; color: Theme.surface; visible: false; z: -1 }

    VStack { id: requirements; spacing: Theme.gapSmall }
    VStack {
        id: rewardsRoot

        spacing: Theme.gapSmall
        visible: false

        SectionHeader { term: "Campaigns/REWARDS" }
        VStack { id: rewards }
    }
}
