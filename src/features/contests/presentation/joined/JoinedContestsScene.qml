import QtQuick
import QtQuick.Layouts
import Vexlin

// The contests the user has entered, a page at a time under the bar that narrows and sorts them.
Canvas {
    id: screen

    objectName: "JoinedCanvas"

    LayoutPanel {}
    Backdrop {}

    JoinedContestsController {
        canvas: screen
        joinedContestsView: listView
        filterView: bar.controller
        refreshPanel: pull.panel
        feedComingSoonViewPrefab: ContestFeedComingSoonTemplate {}
    }
    JoinedContestsView {
        id: listView

        scrollView: list
        content: list
        noItemsMark: nothing
        loadingScreenTarget: list
    }

    Item {
        anchors { fill: parent; margins: Theme.margin }

        JoinedContestsFilterTemplate { id: bar; anchors { left: parent.left; right: parent.right; top: parent.top } }

        RecycleListTemplate {
            id: list

            objectName: "JoinedContests"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            spacing: Theme.gap
            cellTemplate: JoinedContestTemplate {}
            loadingScreen: listLoading
        }
        LoadingScreenController { id: listLoading; loadScreenArea: list }
        EmptyState { id: nothing; objectName: "NoJoinedContests"; anchors.fill: list; visible: false; icon: Icons.contest; term: "Contests/NO_JOINED_CONTESTS" }
        PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: list.top } scrollRect: list }
    }
}
