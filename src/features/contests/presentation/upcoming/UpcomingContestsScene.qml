import QtQuick
import Vexlin

// The contests the user can still enter, one cell each, in the order the server gives them.
Canvas {
    id: screen

    objectName: "JoinCanvas"

    LayoutPanel {}
    Backdrop {}

    UpcomingContestsController { canvas: screen; upcomingContestsView: listView; refreshPanel: pull }
    UpcomingContestsView {
        id: listView

        scrollView: list
        content: list
        noItemsMark: nothing
        alreadyJoinedAllMark: joinedAll
    }

    AutoScrollView {
        id: list

        objectName: "UpcomingContests"
        anchors { fill: parent; margins: Theme.margin }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: UpcomingContestTemplate {}

        Item {}
    }
    EmptyState { id: nothing; objectName: "NoUpcomingContests"; visible: false; icon: Icons.contest; term: "Contests/NO_UPCOMING_CONTESTS" }
    EmptyState { id: joinedAll; objectName: "AlreadyJoinedAll"; visible: false; icon: Icons.checkCircle; term: "Contests/ALREADY_JOINED_ALL" }

    Item {
        anchors { left: parent.left; right: parent.right; top: list.top }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: list
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
