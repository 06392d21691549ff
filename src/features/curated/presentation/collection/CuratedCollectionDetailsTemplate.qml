import QtQuick
import QtQuick.Layouts
import Vexlin

// The header of one curated collection: its featured card, name, last change, likes and how many of its cards
// the user owns, with a menu to edit, copy and delete it. While it is edited, the controls to rename it, add
// cards, change the featured card, and apply or discard the changes take the menu's place. Editing and
// deleting are only offered on the user's own collections.
Item {
    id: header

    readonly property alias controller: controller

    implicitHeight: content.implicitHeight

    CuratedCollectionDetailsView {
        id: controller

        nameText: name
        timeText: modified
        featuredCollectibleContainer: cardArea
        addFeaturedCollectibleButton: addFeatured
        collectibleSlotView: slot
        likeButton: like.controller
        hideOnNotOwnCollections: [menuSlot, addFeatured]
        showOnNotOwnCollections: [copy]
        showOnNoFeaturedCollectible: [noFeatured]
        changeFeaturedCollectibleButton: changeFeatured
        renameButton: rename
        content: content
        progressMeter: meter.controller
        addCollectibleButtons: [addCards, addFirst]
        applyButton: apply
        discardButton: discard
        showMenuButton: menu
        duplicateButton: copy
        objectsToShowIfEmpty: [emptyCard]
        objectsToShowIfHasCollectibles: [meter]
        objectsToShowOnEditing: [editing]
        objectsToHideOnEditing: [menu]
        editButtonInfo: ButtonInfo { icon: Icons.edit; text: "CuratedCollections/EDIT" }
        duplicateButtonInfo: ButtonInfo { icon: Icons.copy; text: "CuratedCollections/COPY" }
        deleteButtonInfo: ButtonInfo { icon: Icons.trash; text: "CuratedCollections/DELETE" }
    }

    VStack {
        id: content

        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gap
        visible: false

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 440

            Item {
                id: cardArea

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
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
                VStack {
                    id: noFeatured

                    anchors.centerIn: parent
                    spacing: Theme.gapSmall
                    visible: false

                    Icon { source: Icons.image; tint: Theme.textSecondary; Layout.alignment: Qt.AlignHCenter }
                    IconButton { id: addFeatured; objectName: "AddFeatured"; term: "CuratedCollections/ADD_FEATURED"; icon: Icons.addCircle; Layout.alignment: Qt.AlignHCenter }
                }
                IconButton {
                    id: changeFeatured

                    objectName: "ChangeFeatured"
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
                    term: "CuratedCollections/CHANGE_FEATURED"
                    icon: Icons.edit
                    filled: true
                    visible: false
                }
            }

            VStack {
                anchors { left: cardArea.right; right: parent.right; top: parent.top; leftMargin: Theme.gap }
                spacing: Theme.gapSmall

                HStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    HeadingLabel { id: name; objectName: "CollectionTitle"; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
                    IconButton { id: rename; objectName: "Rename"; term: "CuratedCollections/RENAME"; icon: Icons.edit; visible: false }
                    Item {
                        id: menuSlot

                        implicitWidth: menu.implicitWidth
                        implicitHeight: menu.implicitHeight

                        IconButton { id: menu; objectName: "CollectionMenu"; term: "CuratedCollections/MORE"; icon: Icons.moreVertical }
                    }
                }
                CaptionLabel { id: modified; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    LikeButtonTemplate { id: like; visible: false }
                    Spacer {}
                    SecondaryButton { id: copy; objectName: "CopyCollection"; term: "CuratedCollections/COPY"; icon: Icons.copy; compact: true; visible: false }
                }
                MeterTemplate { id: meter; term: "CuratedCollections/OWNED"; visible: false; Layout.fillWidth: true }
            }
        }

        Item {
            id: emptyCard

            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: emptyRow.implicitHeight + 2 * Theme.gap

            Plate { radius: Theme.radius }
            HStack {
                id: emptyRow

                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                spacing: Theme.gapSmall

                CaptionLabel { term: "CuratedCollections/EMPTY_COLLECTION"; color: Theme.textSecondary; Layout.fillWidth: true }
                SecondaryButton { id: addFirst; objectName: "AddFirstCard"; term: "CuratedCollections/ADD_FIRST_CARD"; icon: Icons.add; compact: true }
            }
        }

        HStack {
            id: editing

            spacing: Theme.gapSmall
            visible: false
            Layout.fillWidth: true

            SecondaryButton { id: addCards; objectName: "AddCards"; term: "CuratedCollections/ADD_CARDS"; icon: Icons.add; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            SecondaryButton { id: discard; objectName: "Discard"; term: "CuratedCollections/DISCARD"; icon: Icons.undo; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: apply; objectName: "Apply"; term: "CuratedCollections/APPLY"; icon: Icons.check; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
