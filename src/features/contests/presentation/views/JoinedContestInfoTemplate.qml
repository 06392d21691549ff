import QtQuick
import QtQuick.Layouts
import Vexlin

// A joined contest's header: its title, the user's score and rank, and the swaps left, with the button to
// its games when the screen wants one.
VStack {
    id: root

    readonly property alias controller: logic
    property bool scheduleButtonShown: false
    // Off where the title shows above it already.
    property bool titleShown: true
    // One line of figures, for a tab that needs the room below.
    property bool compact: false

    objectName: "JoinedContestInfo"
    spacing: Theme.gapSmall

    JoinedContestInfoView {
        id: logic

        titleText: title
        scoreText: root.compact ? compactScore : score.valueLabel
        rankText: root.compact ? compactRank : rank.valueLabel
        swapCountText: root.compact ? compactSwaps : swaps.valueLabel
        noSwapsLimitObject: root.compact ? null : unlimited
        seeScheduleButton: root.scheduleButtonShown ? schedule : null
    }

    HStack {
        spacing: Theme.gap
        visible: root.titleShown || root.scheduleButtonShown
        Layout.fillWidth: true

        HeadingLabel { id: title; objectName: "JoinedContestTitle"; singleLine: true; opacity: root.titleShown ? 1 : 0; Layout.fillWidth: true }
        SecondaryButton { id: schedule; objectName: "SeeSchedule"; term: "Contests/SCHEDULE"; icon: Icons.event; compact: true; visible: root.scheduleButtonShown }
    }
    HStack {
        spacing: Theme.gapMedium
        visible: root.compact
        Layout.fillWidth: true

        CaptionLabel { term: "Contests/SCORE"; singleLine: true }
        Label { id: compactScore; objectName: "JoinedContestScore"; textStyle: Theme.bodyStrong; singleLine: true }
        CaptionLabel { term: "Contests/RANK"; singleLine: true }
        Label { id: compactRank; objectName: "JoinedContestRank"; textStyle: Theme.bodyStrong; singleLine: true }
        CaptionLabel { term: "Contests/SWAPS"; singleLine: true }
        Label { id: compactSwaps; objectName: "JoinedContestSwaps"; textStyle: Theme.bodyStrong; singleLine: true }
        Item { Layout.fillWidth: true }
    }
    HStack {
        spacing: Theme.gap
        visible: !root.compact
        Layout.fillWidth: true

        StatTile { id: score; objectName: "JoinedContestScore"; term: "Contests/SCORE"; Layout.fillWidth: true }
        StatTile { id: rank; objectName: "JoinedContestRank"; term: "Contests/RANK"; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StatTile { id: swaps; objectName: "JoinedContestSwaps"; anchors.fill: parent; term: "Contests/SWAPS" }
            StatTile { id: unlimited; objectName: "JoinedContestUnlimitedSwaps"; anchors.fill: parent; term: "Contests/SWAPS"; value: "\u221e"; visible: false }
        }
    }
}
