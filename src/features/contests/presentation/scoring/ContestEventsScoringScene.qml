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
            Layout.preferredHeight: Math.max(tierColumn.implicitHeight, noTiers.visible ? noTiers.implicitHeight : 0)

            ColumnLayout { id: tierColumn; anchors { left: parent.left; right: parent.right } spacing: Theme.gap }
            HeatIndexTierListView { id: tiers; viewContainer: tierColumn; content: tierColumn; heatListRoot: tierColumn; noItemsMark: noTiers; viewTemplate: HeatIndexTierTemplate {} }
            EmptyState { id: noTiers; objectName: "NoHeatTiers"; visible: false; icon: Icons.fire; term: "Contests/NO_HEAT_TIERS" }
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
