import QtQuick
import Vexlin

InteractableTrigger {
    id: trigger
    objectName: "ProbeItem"
    width: 400
    height: 560

    ItemProbeView {
        interactableTrigger: trigger
        pressedObjects: [pressed]
        disabledOverlays: [disabled]
        subViewData: [
            SubView { subViewId: "front"; attach: frontAttach },
            SubView { subViewId: "back"; attach: backAttach }
        ]
    }
    Item { id: frontAttach; objectName: "FrontAttach"; anchors.fill: parent }
    Item { id: backAttach; objectName: "BackAttach"; anchors.fill: parent }
    Item { id: pressed; objectName: "Pressed"; visible: false }
    Item { id: disabled; objectName: "Disabled"; visible: false }
}
