import QtQuick
import QtQuick.Layouts
import Vexlin

// One joined contest: its title, the user's score, rank and swaps, the lineup, players and state, the
// countdown to its start, the prize of a finished one and the milestones, with the buttons to its screens.
RecycleScrollCell {
    id: cell

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: Math.max(body.implicitHeight, placeholder.height) + 2 * Theme.padding

    JoinedContestView {
        content: body
        objectsToShowOnLoading: [placeholder]
        seeLineupButtons: [lineupButton]
        editLineupButton: edit
        seeEligibleCardsButton: eligible
        seeScheduleButton: schedule
        seePrizesButton: prizes
        seeScoringButton: scoring
        seeStandingsButtons: [standings]
        feedCardsButton: feed
        seeDetailsButton: details
        contestLineupSlotsView: lineup.view
        completedContestRewardView: reward.controller
        contestTitleView: title.controller
        objectsToShowOnFinal: [finalMark]
        objectsToHideOnFinal: [liveButtons]
        dimCanvasesOnFinal: [dimmed]
        playerCountText: players
        gamesStartTimeoutView: countdown.controller
        startTimerContainer: countdownRow
        contestInfoView: info.controller
        milestonesView: milestones.controller
        milestonesTagRoot: milestonesTag
        contestStateText: state
        contestStatesNames: [
            ContestStateNaming { type: 0; name: "Contests/STATE_UNKNOWN" },
            ContestStateNaming { type: 1; name: "Contests/STATE_DRAFT" },
            ContestStateNaming { type: 2; name: "Contests/STATE_PENDING" },
            ContestStateNaming { type: 3; name: "Contests/STATE_ENROLLING" },
            ContestStateNaming { type: 4; name: "Contests/STATE_IN_PROGRESS" },
            ContestStateNaming { type: 5; name: "Contests/STATE_SCORING" },
            ContestStateNaming { type: 6; name: "Contests/STATE_RANKING" },
            ContestStateNaming { type: 7; name: "Contests/STATE_FINAL" },
            ContestStateNaming { type: 8; name: "Contests/STATE_CLAIMABLE" },
            ContestStateNaming { type: 9; name: "Contests/STATE_CANCELLED" }
        ]
        contestStateToggles: [
            ContestStateToggles { state: 4; toggle: liveLook },
            ContestStateToggles { state: 5; toggle: scoringLook }
        ]
    }
    ObjectTogglePropertyField { id: liveLook; showIfTrue: [liveMark] }
    ObjectTogglePropertyField { id: scoringLook; showIfTrue: [scoringMark] }

    Panel {
        anchors.fill: parent

        Item {
            id: placeholder

            objectName: "JoinedContestLoading"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 600
            visible: false
        }

        VStack {
            id: body

            objectName: "JoinedContestBody"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
            spacing: Theme.gap

            CanvasGroup { id: dimmed }

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                ContestTitleTemplate { id: title; Layout.fillWidth: true }
                Icon { id: liveMark; objectName: "ContestLive"; source: Icons.playCircle; size: Theme.iconSmall; tint: Theme.success; visible: false }
                Icon { id: scoringMark; objectName: "ContestScoringMark"; source: Icons.timer; size: Theme.iconSmall; tint: Theme.accentLight; visible: false }
                StatusTag { id: milestonesTag; objectName: "MilestonesTag"; term: "Contests/MILESTONES"; visible: false }
            }
            JoinedContestInfoTemplate { id: info; titleShown: false; Layout.fillWidth: true }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                HStack {
                    spacing: Theme.gapSmall

                    Icon { source: Icons.people; size: Theme.iconSmall; tint: Theme.textSecondary }
                    Label { id: players; objectName: "PlayerCount"; textStyle: Theme.captionStrong; color: Theme.textSecondary; singleLine: true }
                }
                CaptionLabel { id: state; objectName: "ContestState"; singleLine: true; Layout.fillWidth: true }
                HStack {
                    id: countdownRow

                    spacing: Theme.gapSmall
                    visible: false

                    Icon { source: Icons.clock; size: Theme.iconSmall; tint: Theme.textSecondary }
                    TimeoutTemplate { id: countdown; objectName: "ContestStartCountdown" }
                }
            }
            PanelButton {
                id: lineupButton

                objectName: "SeeLineup"
                term: "Contests/LINEUP"
                padding: Theme.gapSmall
                Layout.fillWidth: true

                ContestLineupSlotsTemplate { id: lineup; width: parent ? parent.width : 0 }
            }
            CompletedContestRewardTemplate { id: reward; visible: false; Layout.fillWidth: true }
            MilestonesTemplate { id: milestones; visible: false; Layout.fillWidth: true }
            Item { id: finalMark; visible: false }
            GridLayout {
                id: liveButtons

                columns: 3
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
                Layout.fillWidth: true

                SecondaryButton { id: edit; objectName: "EditLineup"; term: "Contests/LINEUP_EDITOR"; compact: true; Layout.fillWidth: true }
                SecondaryButton { id: scoring; objectName: "SeeScoring"; term: "Contests/CONTEST_SCORING"; compact: true; Layout.fillWidth: true }
                SecondaryButton { id: standings; objectName: "SeeStandings"; term: "Contests/CONTEST_STANDINGS"; compact: true; Layout.fillWidth: true }
            }
            GridLayout {
                columns: 4
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
                Layout.fillWidth: true

                TextButton { id: details; objectName: "SeeDetails"; term: "Contests/DETAILS"; Layout.fillWidth: true }
                TextButton { id: prizes; objectName: "SeePrizes"; term: "Contests/PRIZES"; Layout.fillWidth: true }
                TextButton { id: schedule; objectName: "SeeSchedule"; term: "Contests/SCHEDULE"; Layout.fillWidth: true }
                TextButton { id: eligible; objectName: "SeeEligibleCards"; term: "Contests/CARDS"; Layout.fillWidth: true }
            }
            TextButton { id: feed; objectName: "SeeFeed"; term: "Contests/FEED"; visible: false }
        }
    }
}
