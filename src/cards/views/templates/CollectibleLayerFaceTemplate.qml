import QtQuick
import Vexlin

// One upgrade layer of a layered card: a frame drawn over the card in the colour of the layer's trait.
Item {
    objectName: "CollectibleLayerFace"
    anchors.fill: parent

    CollectibleLayerSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    GraphicColorPropertyField { key: "Upgradable_Trait_Current_RarityColor"; graphics: [frame] }

    Rectangle {
        id: frame
        objectName: "LayerFrame"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: Theme.stroke * 2; color: Theme.gem }
    }
}
