import QtQuick
import QtQuick.Layouts
import Vexlin

// One trade: the partner's side above the user's, the comments under them, and a bar of the actions the
// trade allows now. A new trade can switch between open and bulk trading; a sent one shows when it runs out.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}

    Item {
        id: screen

        objectName: "Scripts"
        anchors.fill: parent

        TradeDetailController {
            tradingTypeDropdown: mode.controller
            detailView: view
            tradeTableLocal: mine.controller
            tradeTableRemote: theirs.controller
            tradeCommentsPanel: comments.controller
            toggleTradeInfo: true
        }
        TradeDetailView {
            id: view

            loadingScreen: loading
            createButton: create
            acceptButton: accept
            deleteButton: remove
            declineButton: decline
            updateButton: update
            submitUpdateButton: submit
            exitUpdateButton: exit
            newButton: fresh
            tradeAgainButton: again
            commentsButton: thread
            newCommentRooster: marker
            expirationTimer: expiry.controller
            expirationRoot: expiry
        }
        LoadingScreenController { id: loading; loadScreenArea: screen; gameObjectsToHide: [page, bar] }

        Backdrop {}

        ScrollPage {
            id: page

            objectName: "TradePage"
            spacing: Theme.gap

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                DropdownField { id: mode; objectName: "TradingMode"; visible: false }
                Spacer {}
                TimerTemplate { id: expiry; objectName: "Expiry" }
            }

            TradeSideTableTemplate { id: theirs; sideName: "PartnerSide"; picker: picker.controller; Layout.fillWidth: true }
            HStack {
                Layout.alignment: Qt.AlignHCenter
                Icon { source: Icons.shuffle; size: Theme.iconLarge; tint: Theme.textSecondary }
            }
            TradeSideTableTemplate { id: mine; sideName: "MySide"; picker: picker.controller; Layout.fillWidth: true }

            TradeCommentsPanelTemplate { id: comments; Layout.fillWidth: true }
            // The page scrolls clear of the bar of actions over its end.
            Item { implicitHeight: bar.height }
        }

        // The actions of the trade as it stands, always in reach.
        Rectangle {
            id: bar

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: actions.implicitHeight
            color: Theme.surface

            Divider { anchors { left: parent.left; right: parent.right; top: parent.top } }
            HStack {
                id: actions

                anchors { left: parent.left; right: parent.right }
                padding: Theme.gap
                spacing: Theme.gapSmall

                Item {
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget

                    IconButton { id: thread; objectName: "ViewComments"; term: "Trades/COMMENTS"; icon: Icons.chatOutline; anchors.centerIn: parent }
                    Rectangle { id: marker; objectName: "NewCommentMarker"; width: 28; height: 28; radius: 14; color: Theme.danger; anchors { right: parent.right; top: parent.top } visible: false }
                }
                DangerButton { id: decline; objectName: "Decline"; term: "Trades/DECLINE"; compact: true; visible: false; Layout.fillWidth: true }
                DangerButton { id: remove; objectName: "Delete"; term: "Trades/DELETE"; compact: true; visible: false; Layout.fillWidth: true }
                SecondaryButton { id: update; objectName: "Update"; term: "Trades/UPDATE"; compact: true; visible: false; Layout.fillWidth: true }
                SecondaryButton { id: exit; objectName: "Exit"; term: "Trades/EXIT"; compact: true; visible: false; Layout.fillWidth: true }
                SecondaryButton { id: fresh; objectName: "NewTrade"; term: "Trades/NEW_TRADE"; compact: true; visible: false; Layout.fillWidth: true }
                PrimaryButton { id: again; objectName: "TradeAgain"; term: "Trades/TRADE_AGAIN"; compact: true; visible: false; Layout.fillWidth: true }
                PrimaryButton { id: accept; objectName: "Accept"; term: "Trades/ACCEPT"; compact: true; visible: false; Layout.fillWidth: true }
                PrimaryButton { id: submit; objectName: "Submit"; term: "Trades/SUBMIT"; compact: true; visible: false; Layout.fillWidth: true }
                PrimaryButton { id: create; objectName: "Create"; term: "Trades/CREATE"; icon: Icons.send; compact: true; visible: false; Layout.fillWidth: true }
            }
        }

        CollectiblesSelectionPopupTemplate { id: picker; z: 20 }
    }
}
