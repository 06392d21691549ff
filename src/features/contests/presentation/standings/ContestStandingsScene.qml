import QtQuick
import QtQuick.Layouts
import Vexlin

// A joined contest's standings tab: the contest and the user's place, a page of collectors, and the buttons
// that page through them, show only the followed ones or jump back to the user.
Canvas {
    id: screen

    objectName: "StandingsCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestStandingsController { canvas: screen; contestStandingsView: standings }

    Item {
        id: standingsRoot

        anchors.fill: parent

        ContestStandingsView {
            id: standings

            content: body
            scoresView: scores
            pageText: pageLabel
            showMeButton: me
            showFriendsButton: friends
            showNextPageButton: next
            showPreviousPageButton: previous
            showFirstPageButton: first
            seePrizesButton: prizes
            contestInfoView: header.controller
        }

        ColumnLayout {
            id: body

            objectName: "StandingsContent"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Panel {
                padding: Theme.padding
                Layout.fillWidth: true

                HStack {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    JoinedContestInfoTemplate { id: header; objectName: "StandingsHeader"; Layout.fillWidth: true }
                    SecondaryButton { id: prizes; objectName: "SeePrizes"; compact: true; icon: Icons.trophy; term: "Contests/PRIZES"; Layout.alignment: Qt.AlignVCenter }
                }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                SecondaryButton { id: me; objectName: "ShowMe"; compact: true; icon: Icons.person; term: "Contests/SHOW_ME"; Layout.fillWidth: true }
                SecondaryButton { id: friends; objectName: "ShowFriends"; compact: true; icon: Icons.people; term: "Contests/FRIENDS"; Layout.fillWidth: true }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                UsersScoresView { id: scores; scrollView: list; content: list; noItemsMark: noRankings; hideOnNoItems: [list]; rankingText: range }
                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    CaptionLabel { id: range; objectName: "RankingsRange"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                    AutoScrollView {
                        id: list

                        objectName: "Standings"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        layout: AutoScrollView.VerticalList
                        spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                        buffer: Theme.gapHuge
                        cellTemplate: UserScoreTemplate {}

                        Item {}
                    }
                }
                EmptyState { id: noRankings; objectName: "NoRankings"; visible: false; icon: Icons.trophy; term: "Contests/NO_RANKINGS" }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                IconButton { id: first; objectName: "FirstPage"; icon: Icons.firstPage; term: "Contests/FIRST_PAGE" }
                IconButton { id: previous; objectName: "PreviousPage"; icon: Icons.chevronLeft; term: "Contests/PREVIOUS_PAGE" }
                HeadingLabel { id: pageLabel; objectName: "StandingsPage"; centered: true; singleLine: true; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
                IconButton { id: next; objectName: "NextPage"; icon: Icons.chevronRight; term: "Contests/NEXT_PAGE" }
            }
        }
    }
}
