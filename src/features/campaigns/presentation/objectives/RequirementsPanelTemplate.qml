import QtQuick
import QtQuick.Layouts
import Vexlin

// An objective's requirements: a list of requirements, or the steps of a threshold tier on one meter.
VStack {
    id: panel

    objectName: "RequirementsPanel"
    width: parent ? parent.width : 1029
    spacing: Theme.gap

    RequirementsPanel { requirementsCriteriaPanel: criteria.logic; requirementsThresholdPanel: threshold.logic }

    VStack {
        id: criteria

        readonly property alias logic: criteriaLogic

        objectName: "Criteria"
        spacing: Theme.gapSmall

        RequirementsCriteriaPanel {
            id: criteriaLogic

            requirementsAttachPoint: criteria
            requirementTemplate: RequirementComplexItemTemplate {}
        }
    }
    Panel {
        id: threshold

        readonly property alias logic: thresholdLogic

        objectName: "Threshold"
        spacing: Theme.gap
        visible: false

        RequirementsThresholdPanel {
            id: thresholdLogic

            progressMeter: steps.controller
            collectibleCountPanel: counts.controller
            thresholdPanel: size
        }
        LayoutElement { id: size }
        MeterTemplate { id: steps; Layout.fillWidth: true }
        CollectibleCountPanelTemplate { id: counts; Layout.fillWidth: true }
    }
}
