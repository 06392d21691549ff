import QtQuick
import QtQuick.Layouts
import Vexlin

// One collector's place in a contest: rank, avatar and name, and score. The user's own row stands out.
AutoScrollCell {
    id: cell

    objectName: "UserScore"
    width: parent ? parent.width : 1029
    height: 170

    UserScoreView {
        profileView: who.view
        rankText: rank
        scoreText: score
        selectButton: open
        rankingLayoutElement: rank
        highlightedMark: mine
    }

    PanelButton {
        id: open

        objectName: "StandingRow"
        anchors.fill: parent
        padding: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: cell.height

            Rectangle { id: mine; anchors.fill: parent; radius: Theme.radius; color: Theme.accentSoft; visible: false }
            HStack {
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                spacing: Theme.gap

                HeadingLabel { id: rank; objectName: "StandingRank"; singleLine: true; Layout.preferredWidth: 200; Layout.alignment: Qt.AlignVCenter }
                TradeProfileHeaderTemplate { id: who; avatarSize: Theme.iconHuge * 1.4; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
                HeadingLabel { id: score; objectName: "StandingScore"; singleLine: true; color: Theme.gold; Layout.alignment: Qt.AlignVCenter }
            }
        }
    }
}
