import QtQuick
import Vexlin

// Holds one card: its view, a spinner while its faces load, and its overlay layers. In the slab look (an
// upgradable card with its upgrade layer) the card sits in a clear case.
Item {
    id: holder

    // How much of the art's bottom the card's name plate takes.
    readonly property real namePlateHeight: 0.24 * height

    width: 368
    height: 512

    UICollectibleController { viewRoot: content; loadingRoot: spinner; layerController: layers }
    DisplayableItemLayerController {
        id: layers
        attachPanel: panel
        key: "default"
        visibilityConfigurations: [LayerVisibilitySettings { sceneObjects: [slabCase]; standardVisible: false; slabVisible: true }]
    }
    OrderedAttachPanel {
        id: panel
        OrderedAttachPointData { key: "top_left"; attach: topLeft }
        OrderedAttachPointData { key: "top_right"; attach: topRight; invertOrder: true }
        OrderedAttachPointData { key: "bottom_left"; attach: bottomLeft }
        OrderedAttachPointData { key: "bottom_right"; attach: bottomRight; invertOrder: true }
        OrderedAttachPointData { key: "bottom"; attach: bottom }
        OrderedAttachPointData { key: "fill"; attach: fill; stretch: true }
    }
    Item { id: content; anchors.fill: parent }
    // The clear case of a graded card, just outside its edge. It only shows: touches go through it to the card.
    FlatBox {
        id: slabCase
        objectName: "SlabCase"
        enabled: false
        anchors { fill: parent; margins: -Theme.gapSmall }
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.white, 0.06)
        border { width: Theme.stroke; color: Theme.alpha(Theme.white, 0.35) }
        visible: false
    }
    Item {
        id: badgeArea

        anchors.fill: parent
        // The marks of the top left corner shrink with a card narrower than a grid's, and a little further to
        // stay beside the badges of the top right corner. Only where they would have to shrink too far do they
        // go under them: a card's back prints its name just below its top band.
        TopCornersFit { marks: topLeft; badges: topRight; fullWidth: 320; margin: Theme.gapSmall; gap: Theme.gapTiny }
        Item { id: fill; anchors.fill: parent }
        // The marks of this corner stand one under the other: side by side, a sale mark and a need mark are
        // wider than a small card. Where the count and the parallel leave them no room beside them, even a
        // little smaller, they start under those. They only inform, so on a card smaller than a grid's they
        // shrink with it instead of hiding the player.
        VStack {
            id: topLeft
            objectName: "TopLeftMarks"
            x: Theme.gapSmall
            spacing: Theme.gapSmall
            transformOrigin: Item.TopLeft
        }
        HStack { id: topRight; objectName: "TopRightBadges"; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
        HStack { id: bottomLeft; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
        HStack { id: bottomRight; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } height: 64; spacing: Theme.gapTiny }
        // Above the name plate along the bottom of the art, so that a card being chosen still shows whose it is.
        // As wide as a card's picking controls, which shrink with a card too narrow for them.
        Item {
            id: bottom

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: holder.namePlateHeight }
            width: 360
            height: Theme.touchTarget
            transformOrigin: Item.Bottom
            scale: Math.min(1, (holder.width - 2 * Theme.gapSmall) / width)
        }
    }
    Spinner { id: spinner; anchors.centerIn: parent; visible: false }
}
