import QtQuick
import QtQuick.Layouts
import Vexlin

// One contest in full. A contest open for entry shows what it costs and the button that joins it; a joined
// one shows the entry's milestones. The screen's data picks the side, and only that side's page shows.
Canvas {
    id: screen

    objectName: "DetailsCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestDetailsController { upcomingContestDetailsController: upcoming; joinedContestDetailsController: joined }
    UpcomingContestDetailsController {
        id: upcoming

        enabled: false
        canvas: screen
        upcomingContestDetailsView: upcomingView
        feedComingSoonViewPrefab: ContestFeedComingSoonTemplate {}
    }
    JoinedContestDetailsController {
        id: joined

        enabled: false
        canvas: screen
        joinedContestDetailsView: joinedView
        feedComingSoonViewPrefab: ContestFeedComingSoonTemplate {}
    }

    ContestDetailsPageTemplate {
        id: upcomingPage

        objectName: "UpcomingContestDetails"

        UpcomingContestDetailsView {
            id: upcomingView

            contestInfoView: upcomingPage.info
            contestGamesView: upcomingPage.games
            seePrizesButton: upcomingPage.prizesButton
            seeScheduleButton: upcomingPage.scheduleButton
            seeEligibleCardsButton: upcomingPage.eligibleCardsButton
            feedCardsButton: upcomingPage.feedButton
            content: upcomingPage.content
            detailsText: upcomingPage.detailsText
            contestMilestonesRoot: upcomingPage.milestonesRoot
            contestMilestonesView: upcomingPage.milestones
            swapCountText: upcomingPage.swapCountText
            loadingScreen: upcomingPage.loading
            joinButton: join
            costView: cost
            objectsToShowOnFree: [free]
            objectsToShowOnPaid: [paid]
        }
        CostView {
            id: cost

            freeText: free
            costs: [
                CostEntry { currencyType: 1; container: coins; amountText: coinAmount },
                CostEntry { currencyType: 2; container: gems; amountText: gemAmount }
            ]
        }

        footer: [
            HStack {
                objectName: "ContestCost"
                spacing: Theme.gap
                Layout.alignment: Qt.AlignHCenter

                CaptionLabel { term: "Contests/ENTRY_FEE"; singleLine: true }
                StatusTag { id: free; objectName: "ContestFree"; term: "Contests/FREE"; color: Theme.success; filled: true; visible: false }
                HStack {
                    id: paid

                    spacing: Theme.gap
                    visible: false

                    HStack {
                        id: coins

                        spacing: Theme.gapSmall
                        Icon { source: Icons.coin; size: Theme.iconSmall; tint: Theme.gold }
                        Label { id: coinAmount; objectName: "ContestCoins"; textStyle: Theme.bodyStrong; singleLine: true }
                    }
                    HStack {
                        id: gems

                        spacing: Theme.gapSmall
                        Icon { source: Icons.gem; size: Theme.iconSmall; tint: Theme.accentLight }
                        Label { id: gemAmount; objectName: "ContestGems"; textStyle: Theme.bodyStrong; singleLine: true }
                    }
                }
            },
            PrimaryButton { id: join; objectName: "JoinContest"; term: "Contests/JOIN"; Layout.fillWidth: true }
        ]
    }

    ContestDetailsPageTemplate {
        id: joinedPage

        objectName: "JoinedContestDetails"

        JoinedContestDetailsView {
            id: joinedView

            contestInfoView: joinedPage.info
            contestGamesView: joinedPage.games
            seePrizesButton: joinedPage.prizesButton
            seeScheduleButton: joinedPage.scheduleButton
            seeEligibleCardsButton: joinedPage.eligibleCardsButton
            feedCardsButton: joinedPage.feedButton
            content: joinedPage.content
            detailsText: joinedPage.detailsText
            contestMilestonesRoot: joinedPage.milestonesRoot
            contestMilestonesView: joinedPage.milestones
            swapCountText: joinedPage.swapCountText
            loadingScreen: joinedPage.loading
        }
    }
}
