import QtQuick
import QtQuick.Layouts
import Vexlin

// A collector's two card lists: what they offer for trade and what they wish for.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        TradeWishListController { lists: [tradeList.controller, wishList.controller] }
    }

    ColumnLayout {
        objectName: "CardLists"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        ModeCollectionPanelTemplate { id: tradeList; objectName: "TradeList"; modeType: 0; Layout.fillWidth: true; Layout.fillHeight: true }
        ModeCollectionPanelTemplate { id: wishList; objectName: "WishList"; modeType: 1; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
