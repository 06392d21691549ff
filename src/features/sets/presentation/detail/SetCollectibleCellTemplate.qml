import QtQuick
import QtQuick.Layouts
import Vexlin

// A card of a variant: the card in its slot with its name under it, marked when the user owns it, when it
// is for sale or sold out, and dimmed when it is not out yet.
AutoScrollCell {
    id: cell

    width: 300
    height: 540
    attach: card

    RemovableCollectibleGridView { collectibleSlotView: slot; removeButton: remove }
    SetCollectibleView {
        title: name
        ownedRoot: owned
        forSaleTag: forSale
        soldOutTag: soldOut
        unreleasedObjects: [soon]
        comingSoonBackground: soonCover
        parallelView: parallel.controller
        tagsRoot: tags
        loadingScreenController: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: card }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: width * 1.39
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.surface, 0.6)
        border.width: Theme.hairline
        border.color: Theme.outline
    }
    Item {
        id: card

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: width * 1.39

        CollectibleSlotView { id: slot; collectibleContainer: card; imageView: standIn.controller }
        ImageViewTemplate { id: standIn; anchors.fill: parent; visible: false }
        Rectangle { id: soonCover; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.sunken, 0.7); visible: false }
        StatusTag { id: soon; anchors.centerIn: parent; term: "Sets/COMING_SOON"; color: Theme.warning; filled: true; visible: false }
    }
    HStack {
        id: tags

        anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall }
        spacing: Theme.gapTiny

        StatusTag { id: forSale; objectName: "ForSale"; term: "Sets/FOR_SALE"; color: Theme.success; filled: true; visible: false }
        StatusTag { id: soldOut; objectName: "SoldOut"; term: "Sets/SOLD_OUT"; color: Theme.danger; filled: true; visible: false }
    }
    ParallelViewTemplate {
        id: parallel

        anchors { left: parent.left; bottom: nameRow.top; bottomMargin: Theme.gapTiny }
        visible: false
    }
    HStack {
        id: nameRow

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gapTiny

        Icon { id: owned; objectName: "Owned"; source: Icons.checkCircle; color: Theme.success; size: Theme.iconMedium; visible: false }
        CaptionLabel { id: name; objectName: "SetCardName"; singleLine: true; Layout.fillWidth: true }
    }
    IconButton { id: remove; objectName: "RemoveCard"; term: "Cards/REMOVE_CARD"; icon: Icons.removeCircle; visible: false }
}
