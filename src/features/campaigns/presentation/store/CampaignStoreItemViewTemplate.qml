import QtQuick
import QtQuick.Layouts
import Vexlin

// One store item offered with an objective: its picture, title, what it grants, and its price on a button
// that opens the item's information first.
Panel {
    id: row

    readonly property alias itemView: view
    // Off where the view already sits in the popup that buys it.
    property bool showsBuy: true

    objectName: "CampaignStoreItem"
    width: parent ? parent.width : 1029
    padding: Theme.gap
    spacing: Theme.gapSmall

    CampaignStoreItemView {
        id: view

        loadingScreen: loading
        purchaseButton: buy
        costText: cost
        gemCostIcon: gem
        coinCostIcon: coin
        soldOutRoot: soldOut
        purchaseLimitRoot: limit
        purchaseLimitText: limit.label
        containerObjects: [contents]
        containerViewTemplate: RedeemableContainerTemplate {}
        containerParent: contents
        image: picture
        fetchTexture: fetch
        titleContainer: title
        titleText: title
        storeItemInfoPopupButton: info
        storeItemPurchasePopupButton: buy
        collectiblesTitleTerm: "Campaigns/CARDS_TITLE"
        collectibleCountPerItemTerm: "Campaigns/CARDS_PER_ITEM"
    }
    LoadingScreenController { id: loading; loadScreenArea: row }
    TextureFetchAsync { id: fetch }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        RawImage { id: picture; Layout.preferredWidth: 160; Layout.preferredHeight: 160; fit: RawImage.Contain; visible: false }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            HeadingLabel { id: title; objectName: "OfferTitle"; singleLine: true; visible: false }
            VStack { id: contents; spacing: Theme.gapSmall }
        }
        IconButton { id: info; icon: Icons.help; term: "Campaigns/INFO"; visible: row.showsBuy }
    }
    IconLabel { id: limit; icon: Icons.receipt; color: Theme.textSecondary; visible: false }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Icon { id: coin; source: Icons.coin; size: Theme.iconLarge; visible: false }
            Icon { id: gem; source: Icons.gem; size: Theme.iconLarge; tint: Theme.gem; visible: false }
            Label { id: cost; objectName: "OfferPrice"; textStyle: Theme.heading; singleLine: true; Layout.fillWidth: true }
        }
        StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
        PrimaryButton { id: buy; objectName: "BuyOffer"; term: "Campaigns/BUY"; icon: Icons.cart; compact: true; visible: row.showsBuy }
    }
}
