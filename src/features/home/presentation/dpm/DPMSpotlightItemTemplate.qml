import QtQuick
import QtQuick.Layouts
import Vexlin

// A direct-purchase product: its banner, a strip of its tiers, and for the chosen tier its name, flavour
// text, tags, purchase limit, card count and rewards, with an info button and the tier's buy button.
// `compact` shows the chosen tier alone, without the strip; `inTray` is the copy inside the product's tray,
// which has the tray's own buy button and no rewards of its own.
Item {
    id: item

    property bool compact: false
    property bool inTray: false
    property var tray: null
    property var controller: null
    readonly property alias spotlightItem: logic

    objectName: "DPMProduct"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    DPMSpotlightItem {
        id: logic

        headerView: header
        purchaseButton: item.inTray ? null : buyLogic
        productRedeemableItemPanel: item.inTray ? null : rewards.panel
        showSpotlightData: !item.compact
        purchaseLimitRoot: limitRoot
        purchaseLimitText: limit
        loadingScreen: loading
        dpmSpotlightController: item.controller
        dpmPopupController: item.tray
        infoButton: info
        itemName: tierName
        itemColorImage: tierColour
        itemColorImageAlpha: 0.9
        itemCollectiblesIcon: cardCount
        spring: spacer
        moreItemsText: moreItems
        flavorText: flavour
        sideBarButtons: DPMProductInfoTemplate {}
        buttonScrollRect: item.compact ? null : strip
        buttonsAttachPoint: tiers
        buttonsSpring: tiersEnd
        moreItemsTerm: "DPM/MORE_TIERS"
        onlyItemTerm: "DPM/ONLY_TIER"
        itemTags: [
            DPMTagObject { tag: "BEST_VALUE"; object: bestValue },
            DPMTagObject { tag: "POPULAR"; object: popular }
        ]
    }
    StoreProductView {
        id: header

        titleText: title
        headerImage: banner
        headerFetchTexture: bannerFetch
        expirationText: expiry
        productButton: bannerButton
        newTag: fresh
        lastChanceTag: lastChance
        soldOutTag: soldOut
        tagsRoot: tags
    }
    LoadingScreenController { id: loading; loadScreenArea: item }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        PanelButton {
            id: bannerButton

            objectName: "DPMProductBanner"
            // The tray is already about the product.
            visible: !item.inTray
            Layout.fillWidth: true
            padding: 0
            Accessible.name: title.text

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 420

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.sunken }
                // Stands in for a product without a banner of its own; a banner covers it.
                Icon { anchors.centerIn: parent; source: Icons.store; size: Theme.iconHuge; tint: Theme.textMuted }
                RawImage { id: banner; anchors.fill: parent; radius: Theme.radius; fit: RawImage.Cover }
                TextureFetchAsync { id: bannerFetch }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 150
                    radius: Theme.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Theme.alpha(Theme.sunken, 0.9) }
                    }
                }
                HStack {
                    id: tags

                    anchors { top: parent.top; left: parent.left; margins: Theme.gap }
                    spacing: Theme.gapSmall
                    visible: false

                    StatusTag { id: fresh; term: "Store/NEW_TAG"; color: Theme.success; filled: true; visible: false }
                    StatusTag { id: lastChance; term: "Store/LAST_CHANCE_TAG"; color: Theme.warning; filled: true; visible: false }
                    StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; filled: true; visible: false }
                }
                VStack {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    spacing: Theme.gapTiny

                    TitleLabel { id: title; singleLine: true; Layout.fillWidth: true }
                    CaptionLabel { id: expiry; color: Theme.textSecondary; singleLine: true; visible: false; Layout.fillWidth: true }
                }
            }
        }

        ScrollRect {
            id: strip

            objectName: "DPMTiers"
            horizontal: true
            vertical: false
            visible: !item.compact
            content: tiers
            Layout.fillWidth: true
            Layout.preferredHeight: 180

            // Tiers that fit share the strip's width; more than fit keep their own and scroll.
            HStack {
                id: tiers

                width: Math.max(strip.width, implicitWidth)
                height: parent.height
                spacing: Theme.gapSmall

                Item { id: tiersEnd; implicitWidth: 1; implicitHeight: 1 }
            }
        }

        Panel {
            id: details

            spacing: Theme.gapSmall
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                Rectangle { id: tierColour; width: 16; height: 64; radius: 8; color: Theme.control }
                HeadingLabel { id: tierName; objectName: "DPMTierName"; singleLine: true; Layout.fillWidth: true }
                Item { id: spacer; Layout.fillWidth: true; visible: false }
                StatusTag { id: bestValue; term: "DPM/TAG_BEST_VALUE"; color: Theme.gold; visible: false }
                StatusTag { id: popular; term: "DPM/TAG_POPULAR"; color: Theme.accent; visible: false }
                IconWithCountTemplate { id: cardCount; icon: Icons.cards; visible: false }
            }
            Label { id: flavour; color: Theme.textSecondary; visible: text.length > 0; Layout.fillWidth: true }
            HStack {
                id: limitRoot

                spacing: Theme.gapSmall
                visible: false

                Icon { source: Icons.clock; size: Theme.iconSmall; tint: Theme.warning }
                CaptionLabel { id: limit; objectName: "DPMPurchaseLimit"; color: Theme.warning; singleLine: true }
            }
            CaptionLabel { id: moreItems; color: Theme.textMuted; Layout.fillWidth: true }

            ProductRedeemableItemPanelTemplate {
                id: rewards

                visible: !item.inTray
                Layout.fillWidth: true
            }

            HStack {
                spacing: Theme.gap
                visible: !item.inTray
                Layout.fillWidth: true

                IconButton { id: info; objectName: "DPMInfo"; icon: Icons.info; term: "DPM/TIER_INFO" }
                HStack {
                    id: cost

                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    Icon { id: coin; source: Icons.coin; size: Theme.iconMedium; visible: false }
                    Icon { id: gem; source: Icons.gem; size: Theme.iconMedium; tint: Theme.gem; visible: false }
                    Label { id: price; textStyle: Theme.bodyStrong; singleLine: true }
                }
                PrimaryButton { id: buy; objectName: "DPMBuy"; term: "Store/BUY"; icon: Icons.cart; compact: true }
                PurchaseButton { id: buyLogic; button: buy; text: price; gemImage: gem; coinImage: coin; costRoot: cost }
            }
        }
    }
}
