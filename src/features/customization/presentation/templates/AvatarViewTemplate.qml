import QtQuick
import Vexlin

// An avatar at full size: a round picture, dimmed while pressed.
InteractableTrigger {
    id: trigger
    objectName: "AvatarView"
    anchors.fill: parent

    AvatarView {
        interactableTrigger: trigger
        pressedObjects: [pressed]
        disabledOverlays: [disabled]
        subViewData: [SubView { subViewId: "front"; attach: frontAttach }]
    }
    Item { id: frontAttach; anchors.fill: parent }
    Rectangle { id: pressed; anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.white, 0.12); visible: false }
    Rectangle {
        id: disabled
        anchors.fill: parent
        radius: width / 2
        color: Theme.alpha(Theme.surface, 0.6)
        visible: false
        Icon { anchors.centerIn: parent; source: Icons.lock; size: Theme.iconLarge; tint: Theme.textSecondary }
    }
}
