import QtQuick
import QtQuick.Layouts
import Vexlin

// One store item of a product: what it grants, how many are left, and its price on the buy button.
Item {
    readonly property alias itemView: view

    implicitHeight: row.implicitHeight

    StoreItemView {
        id: view

        loadingScreen: loading
        purchaseButton: buy
        costText: cost
        gemCostIcon: gem
        coinCostIcon: coin
        soldOutRoot: soldOut
        purchaseLimitRoot: limit
        purchaseLimitText: limit.label
        storeItemInfoRoot: info
        storeItemInfo: info.label
        containerObjects: [contents]
        containerViewTemplate: RedeemableContainerTemplate {}
        containerParent: contents
        currencyRoot: currencies
        currencyTitle: currencyTitle
        currencyDescription: currencyText
        avatarRoot: avatars
        avatarTitle: avatarsTitle
        avatarTemplate: AvatarThumbnailTemplate {}
        avatarParent: avatarRow
        setTokensRoot: tokens
        setTokensTemplate: SetTokensViewTemplate {}
        setTokensParent: tokens
        userTitleRoot: titles
        userTitleHeader: titlesHeader
        userTitleTemplate: UserTitleLineTemplate {}
        userTitleParent: titles
    }
    LoadingScreenController { id: loading; loadScreenArea: row }

    Panel {
        id: row

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        VStack { id: contents; spacing: Theme.gap }

        VStack {
            id: currencies

            spacing: Theme.gapTiny

            Label { id: currencyTitle; textStyle: Theme.bodyStrong }
            CaptionLabel { id: currencyText; color: Theme.textSecondary }
        }

        VStack {
            id: avatars

            spacing: Theme.gapSmall
            visible: false

            CaptionLabel { id: avatarsTitle; color: Theme.textSecondary }
            HStack { id: avatarRow; spacing: Theme.gap }
        }

        Flow {
            id: tokens

            spacing: Theme.gapSmall
            visible: false
        }

        VStack {
            id: titles

            spacing: Theme.gapTiny
            visible: false

            CaptionLabel { id: titlesHeader; color: Theme.textSecondary }
        }

        IconLabel { id: info; icon: Icons.timer; iconColor: Theme.warning; color: Theme.warning; visible: false }
        IconLabel { id: limit; icon: Icons.receipt; color: Theme.textSecondary; visible: false }

        HStack {
            spacing: Theme.gap

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Icon { id: coin; source: Icons.coin; size: Theme.iconLarge; visible: false }
                Icon { id: gem; source: Icons.gem; size: Theme.iconLarge; tint: Theme.gem; visible: false }
                Label { id: cost; textStyle: Theme.heading; singleLine: true; Layout.fillWidth: true }
            }
            StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
            PrimaryButton { id: buy; term: "Store/BUY"; icon: Icons.cart; compact: true }
        }
    }
}
