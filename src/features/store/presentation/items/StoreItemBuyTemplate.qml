import QtQuick
import QtQuick.Layouts
import Vexlin

// A store item as a row buys it: the price, the purchases left, and the buy button.
HStack {
    readonly property alias itemView: view

    spacing: Theme.gap

    StoreItemView {
        id: view

        purchaseButton: buy
        costText: cost
        gemCostIcon: gem
        coinCostIcon: coin
        soldOutRoot: soldOut
        purchaseLimitRoot: limit
        purchaseLimitText: limit
    }

    VStack {
        spacing: Theme.gapTiny
        Layout.fillWidth: true

        HStack {
            spacing: Theme.gapSmall

            Icon { id: coin; source: Icons.coin; size: Theme.iconMedium; visible: false }
            Icon { id: gem; source: Icons.gem; size: Theme.iconMedium; tint: Theme.gem; visible: false }
            Label { id: cost; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        }
        CaptionLabel { id: limit; color: Theme.textSecondary; visible: false }
    }
    StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
    PrimaryButton { id: buy; term: "Store/BUY"; icon: Icons.cart; compact: true }
}
