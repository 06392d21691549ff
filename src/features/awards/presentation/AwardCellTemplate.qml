import QtQuick
import QtQuick.Layouts
import Vexlin

// One set award in a carousel: its title and what it asks, a state line, and a claim button once earned.
SnapScrollCell {
    id: cell

    width: 940
    // Room for a title of two lines over the date and the claim button, as the longer languages need.
    height: 500
    touchShield: shield
    scale: selected ? 1 : 0.94
    opacity: selected ? 1 : 0.6

    Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

    AwardItemView {
        id: award

        pluralizedAwardTitle: count.label
        title: heading
        description: body
        timerText: line
        timer: countdown
        timerObjects: [line]
        redeemableItemPanel: rewards.panel
        activeRoot: active
        claimObjects: [claim]
        claimButton: claim
        expiredRoot: over
        layoutGroup: column
    }
    TimerView { id: countdown; timeRemaining: line }
    // Announces the award to guides that wait for awards, and takes their tooltips.
    GuideAwardInteractionItem { awardItem: award; forceInteractElement: claim; tooltipPointerEventHandler: claim; tooltipAttachTransform: cell }

    Plate { highlighted: claim.visible }

    HStack {
        id: column

        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.fillHeight: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                StatusTag { id: count; icon: Icons.award; color: Theme.gold }
                Spacer {}
                StatusTag { id: active; objectName: "AwardActive"; term: "Awards/IN_PROGRESS"; color: Theme.accent; visible: false }
                StatusTag { id: over; objectName: "AwardOver"; term: "Awards/AWARD_OVER"; color: Theme.textMuted; visible: false }
            }
            HeadingLabel { id: heading; objectName: "AwardTitle"; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            CaptionLabel { id: body; visible: text !== ""; color: Theme.textSecondary; maximumLineCount: 3; elide: Text.ElideRight; Layout.fillWidth: true }
            Spacer {}
            CaptionLabel { id: line; objectName: "AwardDate"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
            ClaimButton { id: claim; objectName: "ClaimAward"; term: "Awards/CLAIM"; compact: true; visible: false }
        }
        RedeemableItemPanelTemplate { id: rewards; objectName: "AwardRewards"; Layout.alignment: Qt.AlignVCenter }
    }

    TouchShieldTemplate { id: shield }
}
