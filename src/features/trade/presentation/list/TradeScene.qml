import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's trades, newest change first, under a filter of states and directions; pulled down, it asks
// the server again.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    TradeScreenController {
        view: listView
        scrollView: list
        loadingScreen: loading
        pullRefreshPanel: pull.panel
        spamBlocker: blocker
    }
    TradeScreenView {
        id: listView

        tradeButton: newTrade
        sortButton: sortFilter
        filterTitle: title
        noResultsText: nothing.label
        noResultsRoot: nothing
        filterHighlight: highlight
    }
    LoadingScreenController { id: loading; loadScreenArea: page; gameObjectsToHide: [list] }

    Backdrop {}

    Item {
        id: page

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }

        CanvasGroup { id: touches }
        CanvasSpamBlocker { id: blocker }

        HStack {
            id: bar

            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: Theme.gap

            Label { id: title; objectName: "FilterTitle"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
            IconButton {
                id: sortFilter

                objectName: "TradeFilter"
                term: "Common/Filter"
                icon: Icons.filter

                HighlightToggle { id: highlight; highlightObjectsOn: [filterDot] }
                Rectangle { id: filterDot; width: 24; height: 24; radius: 12; color: Theme.accent; anchors { right: parent.right; top: parent.top; margins: 24 } visible: false }
            }
            PrimaryButton { id: newTrade; objectName: "NewTrade"; term: "Trades/NEW_TRADE"; icon: Icons.add; compact: true }
        }

        RecycleListTemplate {
            id: list

            objectName: "TradeList"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            spacing: Theme.gap
            cellTemplate: TradeScreenItemTemplate {}
        }

        EmptyState { id: nothing; objectName: "NoTrades"; icon: Icons.trade; visible: false }

        PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: list.top } scrollRect: list }
    }
}
