import QtQuick
import Vexlin

// The availability mark: for sale, sold out or coming soon.
Item {
    anchors.fill: parent
    DisplayableItemStatusLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: marks; rootObjects: [forSale, soldOut, comingSoon] }]
        statusView: status
    }
    Item {
        id: marks
        width: forSale.visible ? forSale.width : soldOut.visible ? soldOut.width : comingSoon.width
        height: 60
        OrderedAttachPanelWidget { key: "top_left"; priority: 0 }
        DisplayableItemStatusView { id: status; forSaleRoot: forSale; soldOutRoot: soldOut; comingSoonRoot: comingSoon }
        StatusTag { id: forSale; objectName: "ForSale"; term: "Items/FOR_SALE"; color: Theme.success; filled: true }
        StatusTag { id: soldOut; objectName: "SoldOut"; term: "Items/SOLD_OUT"; color: Theme.danger; filled: true }
        StatusTag { id: comingSoon; objectName: "ComingSoon"; term: "Items/COMING_SOON"; color: Theme.warning; filled: true }
    }
}
