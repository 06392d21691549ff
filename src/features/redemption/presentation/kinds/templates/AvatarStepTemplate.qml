import QtQuick
import Vexlin

// A new avatar, celebrated on its own stage: the avatar's medallion comes in, its name follows, and a tap
// sends it away.
Item {
    objectName: "AvatarStep"
    anchors.fill: parent

    AvatarRedemptionSequence { propertyEvaluator: fields; action: celebration }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [avatar] }
    CustomizationCelebrationPropertyField { id: avatar; step: celebration }
    SequenceActionDirectorSetSequence { id: celebration; sequence: sequence }

    CustomizationCelebrationSequence { id: sequence; scene: stage.scene; groupMap: looks }
    DirectorSetSequenceGroupMap {
        id: looks
        DirectorSetSequenceGroupPair { key: "Avatar"; groups: [Component { AvatarCelebrationTemplate {} }] }
    }
    CelebrationStage { id: stage }
}
