import QtQuick
import Vexlin

// The shared stage of a timeline celebration: a background layer, the 3D world seen through one camera, and
// a front layer. The groups of the celebration bring their contents to these layers by name, and their
// camera moves drive `eye`.
Item {
    id: stage

    readonly property alias scene: directorScene
    readonly property alias eye: eye
    readonly property alias world: world
    property real fieldOfView: 36

    anchors.fill: parent

    Item { id: ui; objectName: "StageUi"; anchors.fill: parent
        Item { id: background; objectName: "Background"; anchors.fill: parent }
        Item { id: viewport; objectName: "StageViewport"; anchors.fill: parent }
        Item { id: front; objectName: "Front"; anchors.fill: parent }
    }
    SpaceObject {
        id: world

        objectName: "StageWorld"

        SpaceObject { id: worldLayer; objectName: "World" }
        // A key light from the upper left, for the pieces whose material is lit.
        SpaceObject { localEulerAngles: Qt.vector3d(25, -25, 0); Light { intensity: 1.1 } }
    }
    SpaceObject {
        id: eye

        objectName: "StageEye"
        localPosition: Qt.vector3d(0, 0, -10)

        Camera { viewport: viewport; world: world; fieldOfView: stage.fieldOfView }
    }
    DirectorSetLayerMap { id: layers; layers: [background, worldLayer, front] }
    DirectorSetScene { id: directorScene; uiRoot: ui; worldRoot: world; layerMap: layers }
}
