import QtQuick
import QtQuick.Layouts
import Vexlin

// One prize bucket: the places it covers, what it says about itself and its reward.
AutoScrollCell {
    id: cell

    objectName: "ContestPrize"
    width: parent ? parent.width : 1029
    height: 360

    ContestPrizeView {
        noPrizeMark: none
        descriptionText: description
        ranksText: ranks
        rewardView: reward.controller
    }

    Panel {
        anchors.fill: parent

        HStack {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            VStack {
                spacing: Theme.gapSmall
                Layout.preferredWidth: 300
                Layout.alignment: Qt.AlignVCenter

                HeadingLabel { id: ranks; objectName: "PrizeRanks"; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: description; objectName: "PrizeDescription"; color: Theme.textSecondary; maximumLineCount: 2; Layout.fillWidth: true }
            }
            Item { Layout.fillWidth: true }
            ContestRewardTemplate { id: reward; Layout.alignment: Qt.AlignVCenter | Qt.AlignRight }
            CaptionLabel { id: none; objectName: "NoPrizeMark"; term: "Contests/NO_PRIZE"; color: Theme.textMuted; visible: false; Layout.alignment: Qt.AlignVCenter }
        }
    }
}
