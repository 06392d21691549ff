import QtQuick
import QtQuick.Layouts
import Vexlin

// A contest's games as a strip that snaps to one, with that game's start above it.
VStack {
    id: strip

    readonly property alias controller: logic

    objectName: "ContestGames"
    spacing: Theme.gapSmall

    ContestGamesView {
        id: logic

        scrollViewController: driver
        noItemsMark: nothing
        viewContainer: carousel
        timeText: start
        hideOnNoItems: [start]
    }
    ScrollViewController { id: driver; snapScrollView: carousel }

    CaptionLabel { id: start; objectName: "GamesStart"; centered: true; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 300

        SnapScrollView {
            id: carousel

            anchors.fill: parent
            spacing: Theme.gap
            cellTemplate: ContestGameStripCellTemplate {}
        }
        CaptionLabel { id: nothing; objectName: "NoGames"; anchors.centerIn: parent; visible: false; term: "Contests/NO_GAMES"; color: Theme.textMuted }
    }
}
