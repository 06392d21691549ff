import QtQuick
import QtQuick.Layouts
import Vexlin

// One list of timeline posts on its own canvas: the search and sort bar, the posts, pull to refresh, the
// jump back to the top, and the buttons that write a post and find collectors. `mode` is 0 for everyone's
// posts, 1 for the user's own.
Canvas {
    id: sheet

    property int mode: 0
    readonly property alias controller: posts

    CollectorTimelinePostsController {
        id: posts

        canvas: sheet
        postsView: listView
        refreshPanel: pull.panel
        scrollJumpButton: jump.jump
        viewModeInfoMap: [
            TimelineViewModeInfo { mode: 0; icon: Icons.globe; objectsToShow: [emptyPublic] },
            TimelineViewModeInfo { mode: 1; icon: Icons.person; objectsToShow: [emptyPersonal] }
        ]
    }
    CollectorTimelinePostsView {
        id: listView

        scrollView: list
        content: list
        noItemsMark: empty
        addPostButton: newPost
        followUsersButton: findUsers
        sortFilterView: bar.controller
    }

    Item {
        anchors.fill: parent

        SortFilterBarTemplate { id: bar; anchors { left: parent.left; right: parent.right; top: parent.top } }

        RecycleListTemplate {
            id: list

            objectName: sheet.mode === 1 ? "MyTimelinePosts" : "TimelinePosts"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: buttons.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
            spacing: Theme.gap
            cellTemplate: CollectorTimelinePostTemplate {}
            loadingScreen: listLoading
        }
        LoadingScreenController { id: listLoading; loadScreenArea: list }

        Item {
            id: empty

            anchors.fill: list
            visible: false

            EmptyState { id: emptyPublic; objectName: "TimelineEmpty"; icon: Icons.timeline; term: "CollectorTimeline/EMPTY_PUBLIC"; detailTerm: "CollectorTimeline/EMPTY_PUBLIC_DETAIL"; visible: false }
            EmptyState { id: emptyPersonal; objectName: "MyTimelineEmpty"; icon: Icons.timeline; term: "CollectorTimeline/EMPTY_PERSONAL"; detailTerm: "CollectorTimeline/EMPTY_PERSONAL_DETAIL"; visible: false }
        }

        PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: list.top } scrollRect: list }
        ScrollJumpButtonTemplate { id: jump; anchors { right: list.right; bottom: list.bottom; margins: Theme.gap } scrollView: list }

        HStack {
            id: buttons

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: findUsers; objectName: "FindCollectors"; term: "CollectorTimeline/FIND_COLLECTORS"; icon: Icons.follow; compact: true; Layout.fillWidth: true }
            PrimaryButton { id: newPost; objectName: "AddTimelinePost"; term: "CollectorTimeline/ADD_POST"; icon: Icons.add; compact: true; Layout.fillWidth: true }
        }
    }
}
