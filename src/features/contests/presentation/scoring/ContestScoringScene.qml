import QtQuick
import QtQuick.Layouts
import Vexlin

// A joined contest's scoring tab: the user's score, the filter of the events, the lineup's scoring events
// newest first, and the way to the schedule and to how plays score.
Canvas {
    id: screen

    objectName: "ScoringCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestScoringController { canvas: screen; scoringView: scoring; comingSoonView: comingSoon }
    Item {
        id: scoringRoot

        anchors.fill: parent

    ContestScoringView {
        id: scoring

        scoreText: score
        contestEventsView: eventsList
        filterView: filter
        seeEventsScoringButton: rubric
        seeScheduleButton: schedule
        content: body
    }
    ContestPointsFilterView {
        id: filter

        filterButton: filterButton
        filterNameText: filterButton.label
        filtersNames: [
            PointsFilterNaming { filterType: 0; filterName: "Contests/POINTS_FILTER_ALL" },
            PointsFilterNaming { filterType: 1; filterName: "Contests/POINTS_FILTER_POSITIVE" },
            PointsFilterNaming { filterType: 2; filterName: "Contests/POINTS_FILTER_NEGATIVE" }
        ]
    }
    ContestEventsAutoScrollView { id: eventsList; scrollView: list; content: list; noItemsMark: noEvents; noEventsText: noEvents.label }

    ColumnLayout {
        id: body

        objectName: "ScoringContent"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { id: score; objectName: "ContestScore"; singleLine: true; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
            SecondaryButton { id: filterButton; objectName: "PointsFilter"; compact: true; icon: Icons.filter; Layout.alignment: Qt.AlignVCenter }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: schedule; objectName: "SeeSchedule"; compact: true; icon: Icons.calendar; term: "Contests/SCHEDULE"; Layout.fillWidth: true }
            SecondaryButton { id: rubric; objectName: "SeeScoringInfo"; compact: true; icon: Icons.info; term: "Contests/SCORING_INFO"; Layout.fillWidth: true }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoScrollView {
                id: list

                objectName: "ScoringEvents"
                anchors.fill: parent
                layout: AutoScrollView.VerticalList
                spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                buffer: Theme.gapHuge
                cellTemplate: ContestEventTemplate {}

                Item {}
            }
            EmptyState { id: noEvents; objectName: "NoScoringEvents"; visible: false; icon: Icons.chart }
        }
    }
    }
    EmptyState { id: comingSoon; objectName: "ScoringComingSoon"; visible: false; icon: Icons.clock; term: "Common/Coming Soon" }
}
