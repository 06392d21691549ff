import QtQuick
import Vexlin

// The collector whose card lists these are; a tap offers them a trade.
Item {
    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight

    TradePartnerProfileInfo {
        profile: look.header
        button: look.button
        tradeCountView: look.countView
        tradeCollectibleAmountText: look.countText
        friendIcon: look.friendMark
    }
    TradePartnerRow { id: look; anchors.fill: parent; buttonName: "ListsOwner" }
}
