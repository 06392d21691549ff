import QtQuick
import QtQuick.Layouts
import Vexlin

// The VIP ladder on a profile page: the tier, seven days of the login streak, the way to the next tier and
// the reward of the tier to claim.
Panel {
    id: widget

    readonly property alias view: vip

    objectName: "VipSpotlight"
    implicitWidth: 1000

    VipSpotlightView {
        id: vip

        loadingScreen: loading
        noDataRoot: nothing
        hasDataRoot: content
        streakItemTemplate: VipStreakItemTemplate {}
        streakContainer: days
        readyToClaimObject: ready
        claimedObject: allClaimed
        tierLabel: tier
        rewardTierLabel: rewardTier
        streakText: streak
        roosterItem: rooster
        progressBar: meter
        redeemableItemPanel: reward.panel
        claimRewardsButtonPresenter: claim
        timerView: timer
    }
    LoadingScreenController { id: loading; loadScreenArea: widget }
    TimerView { id: timer; timeRemaining: ends }

    VStack {
        id: content

        spacing: Theme.gapSmall
        visible: false
        Layout.fillWidth: true

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Icon { source: Icons.vip; color: Theme.gold; size: Theme.iconMedium }
            HeadingLabel { id: tier; objectName: "VipTier"; singleLine: true; Layout.fillWidth: true }
            Label { id: streak; objectName: "VipStreak"; textStyle: Theme.bodyStrong; color: Theme.accentLight; singleLine: true }
        }
        HStack { id: days; objectName: "VipStreakDays"; spacing: Theme.gapSmall }
        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            ComplexMeter { id: meter; meter: bar.fill; count: points }
            ProgressBar { id: bar; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
            CaptionLabel { id: points; objectName: "VipPoints"; color: Theme.textSecondary; singleLine: true }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            RedeemableItemPanelTemplate {
                id: reward

                objectName: "VipReward"
                panel.overlayButton: preview

                // The reward opens in full over the page.
                Button { id: preview; objectName: "VipRewardPreview"; anchors.fill: parent; visible: false; Accessible.name: rewardTier.text }
            }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                CaptionLabel { id: rewardTier; objectName: "VipRewardTier"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: ends; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
                StatusTag { id: allClaimed; objectName: "VipAllClaimed"; term: "Progressions/VIP_ALL_CLAIMED"; icon: Icons.check; color: Theme.success; visible: false }
            }
            Item {
                id: ready

                implicitWidth: claim.implicitWidth + Theme.iconMedium
                implicitHeight: Theme.touchTarget
                visible: false

                ClaimButton { id: claim; objectName: "VipClaim"; anchors.centerIn: parent; compact: true }
                Rectangle {
                    anchors { right: parent.right; top: parent.top }
                    width: Math.max(Theme.iconSmall, count.implicitWidth + Theme.gapSmall * 2)
                    height: Theme.iconSmall
                    radius: height / 2
                    color: Theme.danger

                    RoosterItem { id: rooster; numberText: count }
                    Label { id: count; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                }
            }
        }
    }
    HStack {
        id: nothing

        objectName: "VipNoData"
        spacing: Theme.gapSmall
        visible: false

        Icon { source: Icons.vip; color: Theme.textMuted; size: Theme.iconMedium }
        CaptionLabel { term: "Progressions/VIP_NO_DATA"; color: Theme.textMuted; singleLine: true }
    }
}
