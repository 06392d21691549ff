import QtQuick
import QtQuick.Layouts
import Vexlin

// One milestone of a strip: the score it asks for over its reward, marked as still ahead, ready to claim or
// claimed. A placeholder with a flag stands for the start before a first milestone above zero.
Item {
    id: row

    objectName: "Milestone"
    implicitWidth: 232
    implicitHeight: 330

    MilestoneController {
        emptyRoot: start
        normalRoot: tap
        redeemableItemPanel: reward.panel
        claimMilestoneButton: tap
        neededScoreText: score
        multipleRedeemablesObjectsToggle: several
        inProgressObjectsToggle: ahead
        readyToClaimObjectsToggle: ready
        claimedStateObjectsToggle: claimed
    }
    ObjectTogglePropertyField { id: several; showIfTrue: [severalMark]; showIfFalse: [reward] }
    ObjectTogglePropertyField { id: ahead; showIfTrue: [lockMark] }
    ObjectTogglePropertyField { id: ready; showIfTrue: [readyMark] }
    ObjectTogglePropertyField { id: claimed; showIfTrue: [claimedMark] }

    Item {
        id: start

        objectName: "MilestoneStart"
        anchors.fill: parent
        visible: false

        Icon { anchors.centerIn: parent; source: Icons.flag; size: Theme.iconLarge; tint: Theme.textMuted }
    }

    PanelButton {
        id: tap

        objectName: "MilestoneButton"
        anchors.fill: parent
        padding: Theme.gapSmall
        spacing: Theme.gapSmall

        Label { id: score; objectName: "MilestoneScore"; textStyle: Theme.bodyStrong; centered: true; singleLine: true; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RedeemableItemPanelTemplate { id: reward; anchors.centerIn: parent; scale: 0.75 }
            IconTile { id: severalMark; objectName: "SeveralRewards"; anchors.centerIn: parent; icon: Icons.gift; size: 96; round: true; visible: false }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.iconMedium

            Icon { id: lockMark; objectName: "MilestoneAhead"; anchors.centerIn: parent; source: Icons.lock; size: Theme.iconMedium; tint: Theme.textMuted; visible: false }
            StatusTag { id: readyMark; objectName: "MilestoneReady"; anchors.centerIn: parent; term: "Contests/CLAIM"; color: Theme.warning; filled: true; visible: false }
            Icon { id: claimedMark; objectName: "MilestoneClaimed"; anchors.centerIn: parent; source: Icons.checkCircle; size: Theme.iconMedium; tint: Theme.success; visible: false }
        }
    }
}
