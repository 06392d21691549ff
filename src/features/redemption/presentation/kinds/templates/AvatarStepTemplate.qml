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

    CustomizationCelebrationSequence { id: sequence; scene: stage; groupMap: looks }
    DirectorSetSequenceGroupMap {
        id: looks
        DirectorSetSequenceGroupPair { key: "Avatar"; groups: [Component { AvatarCelebrationTemplate {} }] }
    }
    DirectorSetScene { id: stage; uiRoot: front; worldRoot: world; layerMap: stageLayers }
    DirectorSetLayerMap { id: stageLayers; layers: [back, world, front] }

    SceneObject { id: back; objectName: "Back"; anchors.fill: parent }
    Item { id: viewport; objectName: "AvatarViewport"; anchors.fill: parent }
    SpaceObject {
        localPosition: Qt.vector3d(0, 0, -12)
        Camera { viewport: viewport; world: world; fieldOfView: 36 }
    }
    SpaceObject { id: world; objectName: "World" }
    SceneObject { id: front; objectName: "Front"; anchors.fill: parent }
}
