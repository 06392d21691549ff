import QtQuick
import Vexlin

// An earned trophy, celebrated on its own stage: it comes in under a spotlight with its name, and a tap
// sends it away.
Item {
    objectName: "TrophyStep"
    anchors.fill: parent

    TrophyRedemptionSequence { propertyEvaluator: fields; action: celebration }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [trophy] }
    TrophyCelebrationPropertyField { id: trophy; step: celebration }
    SequenceActionDirectorSetSequence { id: celebration; sequence: sequence }

    TrophyCelebrationSequence { id: sequence; scene: stage.scene; groupMap: looks }
    DirectorSetSequenceGroupMap {
        id: looks
        DirectorSetSequenceGroupPair { key: "Trophy"; groups: [Component { TrophyCelebrationTemplate {} }] }
    }
    CelebrationStage { id: stage }
}
