import QtQuick
import QtQuick.Layouts
import Vexlin

// One product: its header picture, name, time left and links, then each store item with its buy button.
Canvas {
    objectName: "Canvas"

    Item {
        id: screen

        objectName: "Controller"
        anchors.fill: parent

        LayoutPanel {}
        ProductDetailController { productDetailView: view; refreshPanel: pull.panel; loadingScreen: loading }
        ProductDetailView { id: view; productView: tile; infoView: items }
        LoadingScreenController { id: loading; loadScreenArea: screen; gameObjectsToHide: [page] }

        Backdrop {}

        ScrollPage {
            id: page

            objectName: "ProductPage"
            spacing: Theme.gap

            StoreProductView {
                id: tile

                titleText: name
                descriptionText: about
                expirationText: ends
                soldOutTag: soldOut
                newTag: fresh
                lastChanceTag: lastChance
                tagsRoot: tags
                image: picture
                fetchTexture: fetch
                headerImage: header
                headerFetchTexture: headerFetch
                headerImageAspectRatioFitter: headerShape
                deepLinkButtonPanel: links.controller
                footer: links
            }

            Item {
                id: headerFrame

                // A product without a header picture shows its own picture instead, rather than an empty frame.
                visible: header.opacity > 0

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.sunken }
                RawImage { id: header; anchors.fill: parent; radius: Theme.radius; fit: RawImage.Cover }
                TextureFetchAsync { id: headerFetch }
                AspectRatioFitter { id: headerShape; aspectRatio: 2.5 }
            }

            Item {
                visible: !headerFrame.visible
                implicitHeight: 360

                RawImage { id: picture; anchors.fill: parent; fit: RawImage.Contain }
                TextureFetchAsync { id: fetch }
            }

            HStack {
                id: tags

                spacing: Theme.gapSmall
                visible: false

                StatusTag { id: fresh; term: "Store/NEW_TAG"; color: Theme.success; visible: false }
                StatusTag { id: lastChance; term: "Store/LAST_CHANCE_TAG"; color: Theme.warning; visible: false }
                StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
            }
            TitleLabel { id: name }
            Label { id: about; color: Theme.textSecondary }
            HStack {
                spacing: Theme.gapSmall

                Icon { source: Icons.timer; size: Theme.iconMedium; tint: Theme.warning; visible: ends.visible }
                CaptionLabel { id: ends; color: Theme.warning; singleLine: true; visible: false }
            }

            VStack {
                id: rows

                spacing: Theme.gap

                StoreItemList {
                    id: items

                    storeItemTemplate: StoreItemRowTemplate {}
                    storeItemParent: rows
                }
            }

            DeepLinkButtonPanelTemplate { id: links; visible: false }
        }

        PullRefreshPanelTemplate {
            id: pull

            anchors { left: parent.left; right: parent.right; top: parent.top }
            scrollRect: page
        }
    }
}
