import QtQuick
import QtQuick.Layouts
import Vexlin

// Starting a trade: the card wanted is picked, then a collector who holds it; or a collector is found by
// name. A close button leaves, after asking.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        TradeController {
            tradeModeStrategies: [
                TradeModeStrategy { mode: 0; strategy: blind },
                TradeModeStrategy { mode: 1; strategy: open }
            ]
        }
        BlindTradeStrategy { id: blind; tradeTable1: side.controller; tradeTable2: side.controller; profileFollowController: partners.controller; closeButton: close }
        OpenTradeStrategy { id: open; profileFollowController: partners.controller }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { term: "Trades/START_TRADE"; singleLine: true; Layout.fillWidth: true }
            IconButton { id: close; objectName: "CloseTrade"; term: "Trades/CLOSE_TRADE"; icon: Icons.close }
        }

        TradeSideTableTemplate { id: side; sideName: "WantedSide"; picker: picker.controller; visible: false; Layout.fillWidth: true }

        TradePartnerListTemplate { id: partners; objectName: "TradePartners"; Layout.fillWidth: true; Layout.fillHeight: true }
    }

    CollectiblesSelectionPopupTemplate { id: picker; z: 20 }
}
