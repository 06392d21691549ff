import QtQuick
import QtQuick.Layouts
import Vexlin

// The running season as a panel: title, level and bar, the next reward and the time left. Whoever places it
// drives its `view`.
Panel {
    id: module

    readonly property alias view: spotlight

    Layout.fillWidth: true

    ProgressionSpotlightView {
        id: spotlight

        loadingScreen: loading
        noDataRoot: nothing
        hasDataRoot: season
        moduleRoot: module
        navigateToProgressionScreen: open
        premiumPassPurchaseButton: pass
        seasonTitle: title
        levelText: level
        xpText: xp
        roosterItem: rooster
        redeemableItemPanel: reward.panel
        timerView: timer
        progressAnimation: bar.animation
    }
    LoadingScreenController { id: loading; loadScreenArea: module }
    TimerView { id: timer; timeRemaining: ends }

    HStack {
        id: season

        spacing: Theme.gap
        visible: false
        Layout.fillWidth: true

        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                HeadingLabel { id: title; objectName: "SpotlightSeasonTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                Rectangle {
                    implicitWidth: Math.max(Theme.iconMedium, count.implicitWidth + Theme.gapSmall * 2)
                    implicitHeight: Theme.iconMedium
                    radius: height / 2
                    color: Theme.danger

                    RoosterItem { id: rooster; numberText: count }
                    Label { id: count; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                }
            }
            CaptionLabel { id: level; objectName: "SpotlightLevel"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            ProgressionBarTemplate { id: bar; valueVisible: false; Layout.fillWidth: true }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { id: xp; objectName: "SpotlightXp"; color: Theme.textSecondary; singleLine: true }
                Spacer {}
                CaptionLabel { id: ends; objectName: "SpotlightEnds"; color: Theme.textMuted; singleLine: true }
            }
            HStack {
                spacing: Theme.gapSmall

                SecondaryButton { id: open; objectName: "OpenSeason"; term: "Progressions/SEE_LEVELS"; compact: true }
                PrimaryButton { id: pass; objectName: "SpotlightBuyPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; compact: true }
            }
        }
        RedeemableItemPanelTemplate { id: reward; objectName: "SpotlightNextReward"; Layout.alignment: Qt.AlignVCenter }
    }
    HStack {
        id: nothing

        objectName: "SpotlightNoData"
        spacing: Theme.gapSmall
        visible: false
        Layout.fillWidth: true

        Icon { source: Icons.vip; color: Theme.textMuted; size: Theme.iconMedium }
        CaptionLabel { term: "Progressions/NO_SEASON"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
    }
}
