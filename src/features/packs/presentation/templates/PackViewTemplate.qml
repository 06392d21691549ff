import QtQuick
import Vexlin

// A pack at full size: its wrapper fills the view, and pressing it dims it.
InteractableTrigger {
    id: trigger
    objectName: "PackView"
    anchors.fill: parent

    PackView {
        interactableTrigger: trigger
        pressedObjects: [pressed]
        disabledOverlays: [disabled]
        subViewData: [
            SubView { subViewId: "front"; attach: frontAttach },
            SubView { subViewId: "back"; attach: backAttach }
        ]
    }
    Item { id: frontAttach; anchors.fill: parent }
    Item { id: backAttach; anchors.fill: parent }
    Rectangle { id: pressed; anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.white, 0.12); visible: false }
    Rectangle { id: disabled; anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.surface, 0.6); visible: false }
}
