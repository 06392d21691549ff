import QtQuick
import Vexlin

// One collector in a list of those who could trade a card.
AutoScrollCell {
    width: parent ? parent.width : 1029
    height: 216

    TradePartnerItem {
        profile: look.header
        button: look.button
        tradeCountView: look.countView
        tradeCollectibleAmountText: look.countText
        friendIcon: look.friendMark
    }
    TradePartnerRow { id: look; anchors.fill: parent; buttonName: "TradePartner" }
}
