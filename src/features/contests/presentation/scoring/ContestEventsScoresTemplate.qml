import QtQuick
import QtQuick.Layouts
import Vexlin

// One kind of player: its plays in one column and the points of each beside them.
Panel {
    id: block

    objectName: "ContestEventsScores"
    Layout.fillWidth: true
    padding: Theme.padding

    ContestEventsScoresView {
        noScoresMark: none
        eventsNameText: name
        hideOnEmpty: columns
        playsText: plays
        scoresText: scores
        playerEventTypeNamings: namings
    }
    ContestPlayerEventNamings { id: namings }

    HeadingLabel { id: name; objectName: "PlayerTypeName"; singleLine: true; Layout.fillWidth: true }
    HStack {
        id: columns

        spacing: Theme.gap
        Layout.fillWidth: true

        Label { id: plays; objectName: "Plays"; Layout.fillWidth: true }
        Label { id: scores; objectName: "PlayScores"; color: Theme.gold; horizontalAlignment: Text.AlignRight }
    }
    CaptionLabel { id: none; objectName: "NoScores"; visible: false; term: "Contests/NO_SCORES"; color: Theme.textMuted }
}
