import QtQuick
import Vexlin

Item {
    width: 400
    height: 560
    ItemProbeController { viewRoot: content; loadingRoot: spinner; layerController: layers }
    DisplayableItemLayerController {
        id: layers
        attachPanel: panel
        key: "default"
        visibilityConfigurations: [LayerVisibilitySettings { sceneObjects: [slab]; standardVisible: false; slabVisible: true }]
    }
    OrderedAttachPanel {
        id: panel
        OrderedAttachPointData { key: "top_left"; attach: topLeft }
        OrderedAttachPointData { key: "top_right"; attach: topRight }
        OrderedAttachPointData { key: "bottom_left"; attach: bottomLeft }
        OrderedAttachPointData { key: "bottom_right"; attach: bottomRight }
        OrderedAttachPointData { key: "bottom"; attach: bottom }
        OrderedAttachPointData { key: "fill"; attach: fill; stretch: true }
    }
    Item { id: content; anchors.fill: parent }
    Item { id: slab; objectName: "Slab"; anchors.fill: parent; visible: false }
    Item { id: fill; anchors.fill: parent }
    HStack { id: topLeft; objectName: "TopLeft"; x: 16; y: 16; height: 64 }
    HStack { id: topRight; objectName: "TopRight"; anchors { right: parent.right; top: parent.top; margins: 16 } height: 64 }
    HStack { id: bottomLeft; objectName: "BottomLeft"; anchors { left: parent.left; bottom: parent.bottom; margins: 16 } height: 64 }
    HStack { id: bottomRight; objectName: "BottomRight"; anchors { right: parent.right; bottom: parent.bottom; margins: 16 } height: 64 }
    Item { id: bottom; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 } width: 360; height: 96 }
    Item { id: spinner; objectName: "Spinner"; visible: false }
}
