import QtQuick
import Vexlin

// Picks copies of the item: an add button, then a count with minus and plus and a button that drops them all.
Item {
    anchors.fill: parent
    DisplayableItemSelectionLayer {
        widgetGroups: [
            CollectibleLayerWidgetGroup { widget: frame },
            CollectibleLayerWidgetGroup { widget: controls }
        ]
        selectionIndicator: indicator
        selectionControls: stepper
        blockedRoot: blocked
        addButton: add
        removeButton: removeAll
        incrementButton: plus
        decrementButton: minus
        countText: count
    }
    Item {
        id: frame
        OrderedAttachPanelWidget { key: "fill"; priority: 0 }
        Rectangle {
            id: indicator
            objectName: "SelectionIndicator"
            anchors.fill: parent
            color: Theme.alpha(Theme.accent, 0.18)
            border.color: Theme.accent
            border.width: 8
            radius: Theme.radius
        }
        Rectangle {
            id: blocked
            objectName: "SelectionBlocked"
            anchors.fill: parent
            color: Theme.alpha(Theme.surface, 0.7)
            radius: Theme.radius
            Icon { anchors.centerIn: parent; source: Icons.block; size: 96; tint: Theme.textMuted }
        }
    }
    Item {
        id: controls
        width: 360
        height: Theme.touchTarget
        OrderedAttachPanelWidget { key: "bottom"; priority: 0 }
        IconButton { id: add; objectName: "SelectionAdd"; anchors.centerIn: parent; icon: Icons.addCircle; term: "Items/ADD"; filled: true }
        // Beside the count when there is one; alone, it takes the add button's place.
        IconButton {
            id: removeAll
            objectName: "SelectionRemove"
            anchors.right: stepper.visible ? parent.right : undefined
            anchors.horizontalCenter: stepper.visible ? undefined : parent.horizontalCenter
            icon: Icons.close
            term: "Items/REMOVE"
            filled: true
        }
        Rectangle {
            id: stepper
            objectName: "SelectionControls"
            // Beside the remove button where it shows, else in the middle.
            anchors.left: removeAll.visible ? parent.left : undefined
            anchors.horizontalCenter: removeAll.visible ? undefined : parent.horizontalCenter
            width: 260
            height: parent.height
            radius: height / 2
            color: Theme.alpha(Theme.surface, 0.9)
            IconButton { id: minus; objectName: "SelectionMinus"; anchors.left: parent.left; icon: Icons.remove; term: "Items/LESS" }
            Label { id: count; objectName: "SelectionCount"; anchors.centerIn: parent; textStyle: Theme.bodyStrong }
            IconButton { id: plus; objectName: "SelectionPlus"; anchors.right: parent.right; icon: Icons.add; term: "Items/MORE" }
        }
    }
}
