import QtQuick
import Vexlin

// One lineup slot: the position it takes, the card in it or a plus to fill it, a cross to clear it, a ring
// while it is being filled, and on the last slot shown how many more the lineup has.
Item {
    id: slot

    // The width that the slot's parts are drawn for.
    readonly property real designWidth: 120

    objectName: "ContestLineupSlot"
    width: designWidth
    height: 200

    ContestLineupSlotView {
        titleText: title
        cardImageView: placeholder.controller
        cardContainer: cardHolder
        showOnEmpty: empty
        cardButton: cardTap
        addButton: add
        clearButton: clear
        showOnSelected: ring
        showOnMoreSlots: more
        moreSlotsSpriteToggle: moreLook
        moreSlotsButton: moreTap
        moreSlotsText: moreCount
        frameImage: frame
        blurImage: blur
        clearButtonScalePanel: clearPanel
        selectText: "Contests/SELECT"
        initialClearButtonWidth: Theme.iconMedium
    }
    SpriteTogglePropertyField {
        id: moreLook
        imageToggles: [SpriteImageToggle { image: moreGround; onSprite: "qrc:/ui/design/images/card.png"; offSprite: "qrc:/ui/design/images/placeholder.png" }]
    }

    Label {
        id: title

        objectName: "SlotTitle"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        horizontalAlignment: Text.AlignHCenter
        textStyle: Theme.captionStrong
        color: Theme.textSecondary
        singleLine: true
    }
    Item {
        id: body

        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }

        Image { id: blur; anchors.fill: parent; radius: Theme.radius; color: Qt.rgba(1, 1, 1, 0.06) }
        Image { id: frame; anchors.fill: parent; radius: Theme.radius; color: Theme.control; opacity: 0.5 }
        ImageViewTemplate { id: placeholder; anchors.fill: parent; anchors.margins: Theme.gapSmall }
        Item { id: cardHolder; objectName: "SlotCard"; anchors.fill: parent; anchors.margins: Theme.gapSmall }
        Item {
            id: empty

            anchors.fill: parent
            Icon { anchors.centerIn: parent; source: Icons.cards; color: Theme.textSecondary; opacity: 0.4; size: Theme.iconLarge }
        }
        DesignButton { id: cardTap; objectName: "SlotCardTap"; anchors.fill: parent; visible: false; term: "Contests/SELECT" }
        IconButton { id: add; objectName: "SlotAdd"; anchors.centerIn: parent; term: "Contests/SELECT"; icon: Icons.add; filled: true }
        Rectangle {
            id: ring

            objectName: "SlotSelected"
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.accent; width: 3 }
        }
        // The cross grows a little with the slot. Its button's own size follows the slot, and the view sets the
        // panel's from it; the button is drawn at the panel's size, so that it never reads back what it set.
        Item {
            id: clearPanel

            objectName: "SlotClearPanel"
            anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }
            width: Theme.iconMedium
            height: Theme.iconMedium

            IconButton {
                id: clear

                objectName: "SlotClear"
                anchors.centerIn: parent
                width: Theme.iconMedium * slot.width / slot.designWidth
                height: width
                scale: width > 0 ? clearPanel.width / width : 1
                term: "Contests/CLEAR"
                icon: Icons.close
                filled: true
            }
        }
        Item {
            id: more

            objectName: "SlotMore"
            anchors.fill: parent
            visible: false

            Image { id: moreGround; anchors.fill: parent; radius: Theme.radius; color: Qt.rgba(0, 0, 0, 0.6) }
            Label { id: moreCount; objectName: "SlotMoreCount"; anchors.centerIn: parent; textStyle: Theme.heading; color: Theme.white; singleLine: true }
            DesignButton { id: moreTap; anchors.fill: parent; term: "Contests/MORE_SLOTS" }
        }
    }
}
