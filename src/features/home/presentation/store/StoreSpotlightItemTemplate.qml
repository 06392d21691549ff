import QtQuick
import QtQuick.Layouts
import Vexlin

// A showcase product on home: its picture, name and the price of its first item, tapped to open it. The cards
// of a page are as tall as the page, with their prices level at the foot, so that a name may take two lines.
Item {
    implicitHeight: tile.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    StoreSpotlightItem { productView: product }
    StoreProductView {
        id: product

        titleText: name
        image: picture
        fetchTexture: fetch
        storeItemView: price.itemView
        productButton: tile
        soldOutTag: soldOut
        newTag: fresh
        lastChanceTag: lastChance
        tagsRoot: tags
    }

    PanelButton {
        id: tile

        anchors.fill: parent
        padding: Theme.gapSmall
        spacing: Theme.gapSmall

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 170

            Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.sunken }
            RawImage { id: picture; anchors.fill: parent; fit: RawImage.Contain }
            TextureFetchAsync { id: fetch }
            HStack {
                id: tags

                anchors { top: parent.top; left: parent.left; margins: Theme.gapSmall }
                spacing: Theme.gapSmall
                visible: false

                StatusTag { id: fresh; term: "Store/NEW_TAG"; color: Theme.success; visible: false }
                StatusTag { id: lastChance; term: "Store/LAST_CHANCE_TAG"; color: Theme.warning; visible: false }
                StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
            }
        }
        // A name of one word too long for the card, as some languages make, is drawn smaller until it fits whole.
        Label {
            id: name

            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1
            autoSize: true
            fontSizeMin: Theme.micro.minSize
            Layout.fillWidth: true
        }
        Spacer { vertical: true }
        StoreItemPriceTemplate { id: price; Layout.fillWidth: true }
    }
}
