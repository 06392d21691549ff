import QtQuick
import Vexlin

// Holds one avatar: its view, a spinner while its picture loads, and its overlay layers.
Item {
    width: 320
    height: 320

    AvatarController { viewRoot: content; loadingRoot: spinner; layerController: layers }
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
    HStack { id: topLeft; x: 0; y: 0; height: 64; spacing: Theme.gapTiny }
    HStack { id: topRight; anchors { right: parent.right; top: parent.top } height: 64; spacing: Theme.gapTiny }
    HStack { id: bottomLeft; anchors { left: parent.left; bottom: parent.bottom } height: 64; spacing: Theme.gapTiny }
    HStack { id: bottomRight; anchors { right: parent.right; bottom: parent.bottom } height: 64; spacing: Theme.gapTiny }
    // On the crest's lower rim, half under it, so that a picker's buttons leave the team's ribbon readable.
    Item { id: bottom; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } width: 280; height: Theme.touchTarget }
    Spinner { id: spinner; anchors.centerIn: parent; visible: false }
}
