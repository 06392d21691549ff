import QtQuick
import QtQuick.Layouts
import Vexlin

// One game of the games strip: the two teams and the score between them.
SnapScrollCell {
    id: cell

    width: 900
    height: 300
    attach: holder
    touchShield: shield

    ContestGameInfoFullView {
        homeTeamView: home.controller
        visitingTeamView: visiting.controller
        scoreText: score
        gameTimeText: time
    }

    Panel {
        anchors.fill: parent

        HStack {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            ContestTeamTemplate { id: home; logoSize: Theme.iconHuge; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.alignment: Qt.AlignVCenter }
            // The start can run long (a zone's full name); it wraps in what the teams leave rather than
            // pushing them out of the cell.
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignVCenter

                HeadingLabel { id: score; objectName: "GameScore"; centered: true; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: time; objectName: "GameStart"; centered: true; color: Theme.textSecondary; maximumLineCount: 3; Layout.fillWidth: true }
            }
            ContestTeamTemplate { id: visiting; logoSize: Theme.iconHuge; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.alignment: Qt.AlignVCenter }
        }
    }
    Item { id: holder; anchors.fill: parent }
    TouchShieldTemplate { id: shield }
}
