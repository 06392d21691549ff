import QtQuick
import Vexlin

// Holds one pack: its view, a spinner while its wrapper loads, and its overlay layers.
Item {
    width: 360
    height: 520

    PackController { viewRoot: content; loadingRoot: spinner; layerController: layers }
    DisplayableItemLayerController {
        id: layers
        attachPanel: panel
        key: "default"
    }
    OrderedAttachPanel {
        id: panel
        OrderedAttachPointData { key: "top_left"; attach: topLeft }
        OrderedAttachPointData { key: "top_right"; attach: topRight; invertOrder: true }
        OrderedAttachPointData { key: "bottom_left"; attach: bottomLeft }
        OrderedAttachPointData { key: "bottom_right"; attach: bottomRight; invertOrder: true }
        OrderedAttachPointData { key: "bottom"; attach: bottom }
        OrderedAttachPointData { key: "fill"; attach: fill; stretch: true }
    }
    Item { id: content; anchors.fill: parent }
    Item { id: fill; anchors.fill: parent }
    HStack { id: topLeft; x: Theme.gapSmall; y: Theme.gapSmall; height: 64; spacing: Theme.gapTiny }
    HStack { id: topRight; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
    HStack { id: bottomLeft; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
    HStack { id: bottomRight; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
    Item { id: bottom; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap } width: 320; height: Theme.touchTarget }
    Spinner { id: spinner; anchors.centerIn: parent; visible: false }
}
