import QtQuick
import QtQuick.Layouts
import Vexlin

// A showcase product on home: its picture, name and the price of its first item, tapped to open it.
Item {
    implicitHeight: tile.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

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

        anchors { left: parent.left; right: parent.right }
        padding: Theme.gapSmall

        VStack {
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
            Label { id: name; singleLine: true; autoSize: true; Layout.fillWidth: true }
            StoreItemPriceTemplate { id: price; Layout.fillWidth: true }
        }
    }
}
