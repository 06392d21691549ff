import QtQuick
import QtQuick.Layouts
import Vexlin

// A product in a list of the store: its picture, name, tags, time left and the price of its first item.
// Tapping it opens the product.
Item {
    implicitHeight: tile.implicitHeight

    StoreProductView {
        id: view

        titleText: name
        descriptionText: about
        image: picture
        fetchTexture: fetch
        expirationText: ends
        storeItemView: price.itemView
        productButton: tile
        soldOutTag: soldOut
        newTag: fresh
        lastChanceTag: lastChance
        tagsRoot: tags
    }

    // The first-time guide points at the starter bundle among the products.
    GuideStoreInteractionItem {
        storeItem: view
        guideStepBlueprint: ["FTUEViewProductStep"]
        forceInteractElement: tile
        tooltipPointerEventHandler: tile
        tooltipAttachTransform: tile
        scrollRectExtension: bringIntoView
    }
    ScrollRectExtension { id: bringIntoView; targetElement: tile; transitionTime: 0.4; ease: Ease.QuadraticOut }

    PanelButton {
        id: tile

        anchors { left: parent.left; right: parent.right }
        padding: Theme.gap

        HStack {
            spacing: Theme.gap

            Item {
                width: 220
                height: 300

                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.sunken }
                RawImage { id: picture; anchors.fill: parent; fit: RawImage.Contain }
                TextureFetchAsync { id: fetch }
            }

            VStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                HStack {
                    id: tags

                    spacing: Theme.gapSmall
                    visible: false

                    StatusTag { id: fresh; term: "Store/NEW_TAG"; color: Theme.success; visible: false }
                    StatusTag { id: lastChance; term: "Store/LAST_CHANCE_TAG"; color: Theme.warning; visible: false }
                    StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
                }
                Label { id: name; textStyle: Theme.heading; singleLine: true }
                CaptionLabel { id: about; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight }
                HStack {
                    spacing: Theme.gapSmall

                    Icon { source: Icons.timer; size: Theme.iconMedium; tint: Theme.warning; visible: ends.visible }
                    CaptionLabel { id: ends; color: Theme.warning; singleLine: true; visible: false }
                }
                StoreItemPriceTemplate { id: price }
            }
        }
    }
}
