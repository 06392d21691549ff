import QtQuick
import QtQuick.Layouts
import Vexlin

// A joined contest's lineup tab: the contest's header, its slots with the button that edits them, and room
// below for the contest's comment feed.
Canvas {
    id: screen

    objectName: "LineupCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestLineupController { canvas: screen; contestLineupView: lineupView; feedController: contestFeed.controller }
    ContestLineupView {
        id: lineupView

        contestInfoView: header.controller
        contestLineupSlotsView: lineup.view
        editButton: edit
        content: lineupContent
        loadingScreen: lineupLoading
    }
    LoadingScreenController { id: lineupLoading; loadScreenArea: lineupArea }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Item {
            id: lineupArea

            visible: contestFeed.expansion < 1
            opacity: 1 - contestFeed.expansion
            Layout.fillWidth: true
            Layout.preferredHeight: lineupContent.implicitHeight
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: lineupContent

                objectName: "LineupContent"
                anchors { left: parent.left; right: parent.right }
                spacing: Theme.gap

                JoinedContestInfoTemplate { id: header; objectName: "LineupHeader"; scheduleButtonShown: true; compact: true; Layout.fillWidth: true }
                ContestLineupSlotsTemplate { id: lineup; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
                PrimaryButton { id: edit; objectName: "EditLineup"; term: "Contests/LINEUP_EDITOR"; Layout.fillWidth: true }
            }
        }
        ContestFeedTemplate { id: contestFeed; objectName: "LineupFeed"; visible: false; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
