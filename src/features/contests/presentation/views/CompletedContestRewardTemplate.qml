import QtQuick
import QtQuick.Layouts
import Vexlin

// What a finished contest brought the user, with the button that collects it; a quiet line when it brought
// nothing.
Panel {
    id: root

    readonly property alias controller: logic

    objectName: "CompletedContestReward"
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Theme.raised

    CompletedContestRewardView {
        id: logic

        claimButton: claim
        closeButton: close
        panel: items
        grid: cells
        viewContainer: container
        loadingScreen: rewardLoading
        singleRewardShadow: shadow
        showOnWon: [wonTitle, claim]
        showOnLoss: [lostTitle, close]
    }
    LoadingScreenController { id: rewardLoading; loadScreenArea: root; gameObjectsToHide: [container] }
    RedeemableItemPanel {
        id: items

        itemAttach: cells
        itemTemplate: RedeemableItemViewTemplate {}
        isRemoveButtonVisible: false
    }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        HeadingLabel { id: wonTitle; objectName: "ContestRewardWon"; term: "Contests/YOUR_PRIZE"; centered: true; Layout.fillWidth: true }
        CaptionLabel { id: lostTitle; objectName: "ContestRewardLost"; term: "Contests/NO_PRIZE_WON"; centered: true; color: Theme.textSecondary; visible: false; Layout.fillWidth: true }
        Item {
            id: container

            Layout.fillWidth: true
            Layout.preferredHeight: cells.implicitHeight

            Glow { id: shadow; anchors.centerIn: parent; size: 260; visible: false }
            GridLayoutGroup {
                id: cells

                objectName: "ContestRewardItems"
                anchors.horizontalCenter: parent.horizontalCenter
                cellSize: Qt.vector2d(200, 200)
                spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                constraint: GridLayoutGroup.FixedRowCount
                constraintCount: 1
                childAlignment: Qt.AlignHCenter | Qt.AlignTop
            }
        }
        ClaimButton { id: claim; objectName: "ClaimContestPrize"; term: "Contests/CLAIM_PRIZE"; Layout.fillWidth: true }
        SecondaryButton { id: close; objectName: "CloseContest"; term: "Contests/CLOSE_CONTEST"; visible: false; Layout.fillWidth: true }
    }
}
