import QtQuick
import QtQuick.Layouts
import Vexlin

// How far the claim's cards brought the user in each set variant they belong to, told on timelines: one
// panel after another slides in and its meter climbs, a completed variant is celebrated, and a panel leads to
// its set. Continue moves on, and ends the summary after the last panel.
Item {
    id: step

    objectName: "SetProgressStep"
    anchors.fill: parent

    SummaryRedemptionSequence { id: summary; propertyEvaluator: fields; action: celebration }
    PropertyFieldEvaluatorGroup { id: fields }
    SummaryCelebrationPropertyField { key: "ProgressModels"; celebration: celebration }
    SequenceActionDirectorSetSequence { id: celebration; sequence: timeline }

    CelebrationStage { id: stage }
    TitleLabel {
        anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: Theme.barHeight + Theme.gap; margins: Theme.margin }
        term: "Redemption/SET_PROGRESS"
        centered: true
    }
    SceneObject {
        objectName: "SummaryPanels"
        anchors.fill: parent
        CelebrationSummarySequence { id: timeline; scene: stage.scene; groupMap: groups }
    }
    DirectorSetSequenceGroupMap {
        id: groups
        DirectorSetSequenceGroupPair { key: "Scene"; groups: [sceneGroup] }
        DirectorSetSequenceGroupPair { key: "SetProgress"; groups: [progressGroup] }
    }
    Component { id: sceneGroup; SummarySceneGroupTemplate { eye: stage.eye } }
    Component { id: progressGroup; SetProgressGroupTemplate {} }
    PrimaryButton {
        objectName: "SummaryContinue"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge }
        term: "Redemption/CONTINUE"
        onClicked: summary.CallIterate()
    }
}
