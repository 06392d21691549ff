import QtQuick
import QtQuick.Layouts
import Vexlin

// The trade feed: collectors post what they look for and offer, and others reply or propose a trade.
Canvas {
    id: sheet

    objectName: "FeedCanvas"

    LayoutPanel {}
    TradeAnnouncementsController { feedController: feed.controller; feedList: feed.panel.list }

    Backdrop {}

    RegularFeedTemplate {
        id: feed

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
        feedType: 0
        postTerm: "Trades/PLUS_TRADE_POST"
    }
}
