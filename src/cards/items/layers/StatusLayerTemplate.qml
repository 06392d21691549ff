import QtQuick
import Vexlin

// The availability mark of a card that cannot be bought now: sold out or coming soon. Being for sale is the
// usual state, and a mark for it on a card of one's own would read as if that card were up for sale.
Item {
    anchors.fill: parent
    DisplayableItemStatusLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: marks; rootObjects: [soldOut, comingSoon] }]
        statusView: status
    }
    Item {
        id: marks
        width: implicitWidth
        height: implicitHeight
        // Measured by the corner's column of marks, which would otherwise take it for empty: the next mark
        // would crowd it, and the corner's width would leave it out.
        implicitWidth: soldOut.visible ? soldOut.width : comingSoon.width
        implicitHeight: 60
        OrderedAttachPanelWidget { key: "top_left"; priority: 0 }
        DisplayableItemStatusView { id: status; soldOutRoot: soldOut; comingSoonRoot: comingSoon }
        StatusTag { id: soldOut; objectName: "SoldOut"; term: "Items/SOLD_OUT"; color: Theme.danger; filled: true }
        StatusTag { id: comingSoon; objectName: "ComingSoon"; term: "Items/COMING_SOON"; color: Theme.warning; filled: true }
    }
}
