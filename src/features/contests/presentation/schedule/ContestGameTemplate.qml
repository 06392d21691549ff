import QtQuick
import QtQuick.Layouts
import Vexlin

// One game of a schedule: both teams with their scores, and between them the start or how the game ended.
AutoScrollCell {
    id: cell

    objectName: "ContestGame"
    width: parent ? parent.width : 1029
    height: 400

    ContestGameDetailedInfoView {
        homeTeamView: home.controller
        visitingTeamView: visiting.controller
        homeTeamScoreText: homeScore
        visitingTeamScoreText: visitingScore
        timeText: time
        liveGameInfoToggle: liveLook
        cancelledGameInfoToggle: cancelledLook
    }
    ObjectTogglePropertyField { id: liveLook; showIfTrue: [liveTag] }
    ObjectTogglePropertyField { id: cancelledLook; showIfFalse: [homeScore, visitingScore] }

    Panel {
        anchors.fill: parent

        HStack {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            ContestTeamTemplate { id: home; Layout.preferredWidth: 250; Layout.alignment: Qt.AlignVCenter }
            TitleLabel { id: homeScore; objectName: "HomeScore"; singleLine: true; Layout.alignment: Qt.AlignVCenter }
            VStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                StatusTag { id: liveTag; objectName: "LiveGame"; visible: false; term: "Contests/LIVE"; color: Theme.danger; filled: true; Layout.alignment: Qt.AlignHCenter }
                Label { id: time; objectName: "GameTime"; centered: true; textStyle: Theme.caption; Layout.fillWidth: true }
            }
            TitleLabel { id: visitingScore; objectName: "VisitingScore"; singleLine: true; Layout.alignment: Qt.AlignVCenter }
            ContestTeamTemplate { id: visiting; Layout.preferredWidth: 250; Layout.alignment: Qt.AlignVCenter }
        }
    }
}
