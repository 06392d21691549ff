import QtQuick
import QtQuick.Layouts
import Vexlin

// How a contest scores: for each kind of player the plays and their points, beside the heat tiers and their
// bonuses.
Canvas {
    id: screen

    objectName: "EventsScoringCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestEventsScoringController { canvas: screen; eventsScoringView: blocks; heatTierListView: tiers }

    ScrollPage {
        id: page

        objectName: "EventsScoring"

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: tierColumn.implicitHeight

            ColumnLayout { id: tierColumn; anchors { left: parent.left; right: parent.right } spacing: Theme.gap }
            HeatIndexTierListView { id: tiers; viewContainer: tierColumn; content: tierColumn; heatListRoot: tierColumn; viewTemplate: HeatIndexTierTemplate {} }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(blockColumn.implicitHeight, Theme.rowHeight)

            ColumnLayout { id: blockColumn; anchors { left: parent.left; right: parent.right } spacing: Theme.gap }
            ContestEventsScoringView { id: blocks; viewContainer: blockColumn; content: blockColumn; noItemsMark: noRubric; viewTemplate: ContestEventsScoresTemplate {} }
            EmptyState { id: noRubric; objectName: "NoRubric"; visible: false; icon: Icons.chart; term: "Contests/NO_SCORES" }
        }
    }
}
