import QtQuick
import Vexlin

// A contest's games in the order they are played, each with its teams, its score and its start.
Canvas {
    id: screen

    objectName: "ScheduleCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestScheduleController { canvas: screen; scheduleView: listView }
    ContestScheduleView { id: listView; scrollView: list; content: list; noItemsMark: nothing }

    AutoScrollView {
        id: list

        objectName: "ContestSchedule"
        anchors { fill: parent; margins: Theme.margin }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: ContestGameTemplate {}

        Item {}
    }
    EmptyState { id: nothing; objectName: "NoGames"; visible: false; icon: Icons.calendar; term: "Contests/NO_GAMES" }
}
