import QtQuick
import QtQuick.Layouts
import Vexlin

// One player of the heat leaderboard: rank, name, team and position, heat score and the tier's colour, with
// the tier's header above the first player of each tier.
RecycleScrollCell {
    id: cell

    objectName: "HeatIndexPlayer"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 150

    HeatIndexLeaderboardPlayerView {
        headerRoot: header
        headerTitle: headerLabel
        headerHeight: 195
        playerRank: rank
        playerTeam: team
        playerName: name
        playerPosition: position
        playerScore: score
        tierColor: tier
        content: row
        objectsToShowOnLoading: [placeholder]
    }

    Item {
        id: header

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 45
        visible: false

        OverlineLabel { id: headerLabel; objectName: "HeatTierHeader"; anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter } singleLine: true }
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        padding: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            HStack {
                id: row

                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                spacing: Theme.gap

                Image { id: tier; Layout.preferredWidth: 12; Layout.preferredHeight: 96; Layout.alignment: Qt.AlignVCenter }
                HeadingLabel { id: rank; objectName: "HeatRank"; singleLine: true; Layout.preferredWidth: 110; Layout.alignment: Qt.AlignVCenter }
                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    Label { id: name; objectName: "HeatPlayerName"; singleLine: true; Layout.fillWidth: true }
                    HStack {
                        spacing: Theme.gapSmall
                        CaptionLabel { id: team; objectName: "HeatPlayerTeam"; color: Theme.textSecondary; singleLine: true }
                        CaptionLabel { id: position; objectName: "HeatPlayerPosition"; color: Theme.textMuted; singleLine: true }
                    }
                }
                HeadingLabel { id: score; objectName: "HeatScore"; singleLine: true; color: Theme.success; Layout.alignment: Qt.AlignVCenter }
            }
            Item { id: placeholder; anchors.fill: parent; visible: false }
        }
    }
}
