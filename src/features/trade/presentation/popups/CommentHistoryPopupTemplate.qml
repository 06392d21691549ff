import QtQuick
import QtQuick.Layouts
import Vexlin

// A trade's whole thread over the screen, oldest first, with a button that adds a comment. Pulling the list
// down loads the thread again.
Item {
    objectName: "CommentHistoryPopup"
    anchors.fill: parent

    CommentHistoryPopupController { view: look }
    CommentHistoryPopupView {
        id: look

        backButton: back
        addCommentButton: add
        contentParent: list
        refreshPanel: pull.panel
        scrollView: list
    }
    LoadingScreenController { id: loading; loadScreenArea: list }

    Backdrop {}
    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            IconButton { id: back; objectName: "CloseComments"; term: "Common/Back"; icon: Icons.back; BackButtonTrigger {} }
            TitleLabel { term: "Trades/COMMENTS"; singleLine: true; Layout.fillWidth: true }
            SecondaryButton { id: add; objectName: "AddHistoryComment"; term: "Trades/ADD_COMMENT"; icon: Icons.add; compact: true }
        }
        RecycleListTemplate {
            id: list

            objectName: "CommentHistory"
            spacing: Theme.gap
            loadingScreen: loading
            cellTemplate: TradeCommentRowTemplate {}
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
    PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: list }
}
