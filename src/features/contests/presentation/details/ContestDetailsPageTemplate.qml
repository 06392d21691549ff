import QtQuick
import QtQuick.Layouts
import Vexlin

// One contest in full, on a page that scrolls: its information block, what it is about, its games, its
// milestones and the swaps left, with the buttons to its cards, prizes, schedule and talk. `footer` holds
// what the side of the screen adds below, such as the join button.
Item {
    id: page

    property alias footer: footerColumn.data
    readonly property alias info: infoBlock.controller
    readonly property alias content: column
    readonly property alias detailsText: description
    readonly property alias milestonesRoot: milestonesBlock
    readonly property alias milestones: milestonesStrip.controller
    readonly property alias swapCountText: swaps
    readonly property alias loading: pageLoading
    readonly property alias prizesButton: prizes
    readonly property alias scheduleButton: schedule
    readonly property alias eligibleCardsButton: eligible
    readonly property alias feedButton: feed
    readonly property alias games: gamesStrip.controller

    anchors.fill: parent
    visible: false

    LoadingScreenController { id: pageLoading; loadScreenArea: page }

    ScrollPage {
        id: scroller

        objectName: "ContestDetailsPage"
        anchors.fill: undefined
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footerColumn.top }
        clip: true
        spacing: Theme.gap

        VStack {
            id: column

            objectName: "ContestDetailsContent"
            spacing: Theme.gapMedium
            Layout.fillWidth: true

            Panel {
                Layout.fillWidth: true
                implicitHeight: infoBlock.implicitHeight + 2 * Theme.padding

                ContestInfoTemplate { id: infoBlock; anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding } }
            }
            Label { id: description; objectName: "ContestDescription"; color: Theme.textSecondary; Layout.fillWidth: true }
            Item {
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: gamesStrip.implicitHeight

                ContestGamesTemplate { id: gamesStrip; anchors { left: parent.left; right: parent.right } }
            }
            VStack {
                id: milestonesBlock

                objectName: "ContestMilestones"
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                MilestonesTemplate { id: milestonesStrip; Layout.fillWidth: true }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Icon { source: Icons.shuffle; size: Theme.iconSmall; tint: Theme.textSecondary }
                CaptionLabel { term: "Contests/SWAPS"; singleLine: true }
                Label { id: swaps; objectName: "ContestDetailsSwaps"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
            }
            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: prizes; objectName: "SeePrizes"; term: "Contests/PRIZES"; icon: Icons.trophy; compact: true; Layout.fillWidth: true }
                SecondaryButton { id: schedule; objectName: "SeeSchedule"; term: "Contests/SCHEDULE"; icon: Icons.event; compact: true; Layout.fillWidth: true }
                SecondaryButton { id: eligible; objectName: "SeeEligibleCards"; term: "Contests/ELIGIBLE_CARDS"; icon: Icons.cards; compact: true; Layout.fillWidth: true }
                SecondaryButton { id: feed; objectName: "SeeFeed"; term: "Contests/FEED"; icon: Icons.chat; compact: true; Layout.fillWidth: true }
            }
        }
    }
    VStack {
        id: footerColumn

        objectName: "ContestDetailsFooter"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap
    }
}
