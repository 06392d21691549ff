import QtQuick
import QtQuick.Layouts
import Vexlin

// The free timed reward in the profile bar: a gold claim button while it can be claimed, else the time until
// it can. Blank while it looks, and when there is nothing to offer.
Item {
    id: panel

    implicitWidth: Math.max(claim.visible ? claim.implicitWidth : 0, wait.visible ? wait.implicitWidth : 0)
    implicitHeight: Theme.touchTarget

    TimedClaimablePanel {
        claimRoot: claim
        countdownRoot: wait
        countdownTimer: timer
        countdownText: caption
        claimButton: claim
    }
    TimerView { id: timer; timeRemaining: time }

    ClaimButton {
        id: claim

        objectName: "TimedClaimableClaim"
        anchors.verticalCenter: parent.verticalCenter
        term: "TimedClaimables/CLAIM_FREE"
        icon: Icons.coin
        compact: true
        visible: false
    }
    HStack {
        id: wait

        objectName: "TimedClaimableCountdown"
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
        visible: false

        Icon { source: Icons.clock; size: Theme.iconMedium; color: Theme.textSecondary }
        VStack {
            spacing: 0

            CaptionLabel { id: caption; term: "TimedClaimables/NEXT_FREE"; color: Theme.textSecondary; singleLine: true }
            Label { id: time; objectName: "TimedClaimableTime"; textStyle: Theme.bodyStrong; singleLine: true }
        }
    }
}
