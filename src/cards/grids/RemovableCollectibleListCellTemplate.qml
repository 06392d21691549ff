import QtQuick
import QtQuick.Layouts
import Vexlin

// A card of a removable list drawn as a row: the card small at the left with its name and parallel, and a
// remove button at the right while the list is edited.
AutoScrollCell {
    id: cell

    width: 1029
    height: 260
    attach: card

    RemovableCollectibleView { collectibleSlotView: slot; removeButton: remove; nameText: name; parallelText: parallel }

    Plate { radius: Theme.radius }
    Item {
        id: card
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall }
        width: height * 368 / 512

        CollectibleSlotView { id: slot; collectibleContainer: card; imageView: standIn.controller }
        ImageViewTemplate { id: standIn; anchors.fill: parent; visible: false }
    }
    VStack {
        anchors { left: card.right; right: remove.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        spacing: Theme.gapTiny

        Label { id: name; objectName: "CardName"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        CaptionLabel { id: parallel; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    }
    IconButton {
        id: remove
        objectName: "RemoveCard"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        term: "Cards/REMOVE_CARD"
        icon: Icons.removeCircle
        iconColor: Theme.danger
        visible: false
    }
}
