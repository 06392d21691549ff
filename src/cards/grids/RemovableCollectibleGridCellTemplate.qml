import QtQuick
import Vexlin

// A card of a removable grid: the card in its slot, a stand-in while it loads, and a remove button in the
// corner while the grid is edited.
AutoScrollCell {
    id: cell

    width: 320
    height: 445
    attach: card

    RemovableCollectibleGridView { collectibleSlotView: slot; removeButton: remove }

    // The slot's frame, which a card covers; alone it marks a place still to fill.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.surface, 0.6)
        border.width: Theme.hairline
        border.color: Theme.outline
    }
    Item {
        id: card
        anchors.fill: parent

        CollectibleSlotView { id: slot; collectibleContainer: card; imageView: standIn.controller }
        ImageViewTemplate { id: standIn; anchors.fill: parent; visible: false }
    }
    IconButton {
        id: remove
        objectName: "RemoveCard"
        anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }
        width: Theme.touchTarget
        height: Theme.touchTarget
        term: "Cards/REMOVE_CARD"
        icon: Icons.removeCircle
        iconColor: Theme.danger
        filled: true
        visible: false
    }
}
