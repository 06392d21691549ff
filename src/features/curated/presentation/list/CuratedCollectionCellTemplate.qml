import QtQuick
import QtQuick.Layouts
import Vexlin

// A curated collection in the list: its featured card at the left, its name and last change, and its likes.
// A collection without a featured card is faded; its owner is offered to choose one. While a collection is
// picked, the row says so instead of offering to open it.
AutoScrollCell {
    id: cell

    width: 1029
    height: 300
    attach: cardArea

    CuratedCollectionView {
        nameText: name
        timeText: modified
        featuredCollectibleContainer: cardArea
        addFeaturedCollectibleButton: addFeatured
        collectibleSlotView: slot
        likeButton: like.controller
        hideOnNotOwnCollections: [addFeatured]
        showOnNoFeaturedCollectible: [noFeatured]
        selectButton: tap
        loadingScreenController: loading
        hideOnCollectionSelection: [open]
        showOnCollectionSelection: [pick]
        semitransparentGraphicsOnInvalid: [name, modified]
    }
    LoadingScreenController { id: loading; loadScreenArea: cell }

    Button {
        id: tap

        objectName: "CuratedCollection"
        anchors.fill: parent
        Accessible.name: name.text

        Plate { radius: Theme.radius }
        PressTint { pressed: tap.pressed; radius: Theme.radius }
    }

    Item {
        id: cardArea

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall }
        width: height * 368 / 512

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
        Item {
            id: noFeatured

            anchors.fill: parent
            visible: false

            Icon { anchors.centerIn: parent; source: Icons.image; tint: Theme.textSecondary; visible: !addFeatured.visible }
            IconButton {
                id: addFeatured

                objectName: "AddFeatured"
                anchors.centerIn: parent
                term: "CuratedCollections/ADD_FEATURED"
                icon: Icons.addCircle
            }
        }
    }

    VStack {
        anchors { left: cardArea.right; right: side.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        spacing: Theme.gapTiny

        // A name is a user's words: it is shown as written.
        Label { id: name; objectName: "CollectionName"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        // The date and time with their zone are long in some languages: they take a second line rather than lose their end.
        CaptionLabel { id: modified; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
    }

    VStack {
        id: side

        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        LikeButtonTemplate { id: like; visible: false }
        Icon { id: open; source: Icons.chevronRight; tint: Theme.textSecondary; Layout.alignment: Qt.AlignRight }
        StatusTag { id: pick; term: "CuratedCollections/PICK"; color: Theme.accent; visible: false }
    }
}
