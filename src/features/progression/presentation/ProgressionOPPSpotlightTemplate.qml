import QtQuick
import QtQuick.Layouts
import Vexlin

// Another collector's running season on their profile: title, level out of the top, bar, next reward and the
// time left, with nothing to buy and nowhere to go.
Panel {
    id: module

    objectName: "ProgressionOPPSpotlight"
    Layout.fillWidth: true

    ProgressionOPPSpotlightView {
        id: spotlight

        loadingScreen: loading
        noDataRoot: nothing
        hasDataRoot: season
        moduleRoot: module
        navigateToProgressionScreen: open
        seasonTitle: title
        xpText: xp
        progressBar: meter
        bonusLevelUpsellObjectToggles: [completeLook]
        redeemableItemPanel: reward.panel
        timerView: timer
        progressAnimation: bar.animation
        levelOfText: level
        maxLevelOfText: top
    }
    LoadingScreenController { id: loading; loadScreenArea: module }
    TimerView { id: timer; timeRemaining: ends }
    ComplexMeter { id: meter; count: points }
    // A finished season has no level left to fill: its status stands in the count's place.
    ObjectTogglePropertyField { id: completeLook; showIfFalse: [points]; showIfTrue: [xp] }

    Item {
        id: season

        visible: false
        implicitHeight: row.implicitHeight
        Layout.fillWidth: true

        // The whole module is one inert button here: it leads nowhere on another collector's profile.
        Button { id: open; objectName: "OPPOpenSeason"; anchors.fill: parent; Accessible.name: title.text }

        HStack {
            id: row

            anchors { left: parent.left; right: parent.right }
            spacing: Theme.gap

            VStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                HeadingLabel { id: title; objectName: "OPPSeasonTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                HStack {
                    spacing: Theme.gapTiny

                    CaptionLabel { term: "Progressions/LEVEL_WORD"; color: Theme.textSecondary; singleLine: true }
                    CaptionLabel { id: level; objectName: "OPPLevel"; textStyle: Theme.captionStrong; singleLine: true }
                    CaptionLabel { term: "Progressions/OF_TOP_LEVEL"; color: Theme.textSecondary; singleLine: true }
                    CaptionLabel { id: top; objectName: "OPPMaxLevel"; color: Theme.textSecondary; singleLine: true }
                }
                ProgressionBarTemplate { id: bar; valueVisible: false; Layout.fillWidth: true }
                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    CaptionLabel { id: points; objectName: "OPPPoints"; color: Theme.textSecondary; singleLine: true }
                    CaptionLabel { id: xp; objectName: "OPPXp"; textStyle: Theme.captionStrong; color: Theme.gold; singleLine: true; visible: false }
                    Spacer {}
                    // The count is the time left alone: the clock says what it counts.
                    Icon { source: Icons.timer; tint: Theme.textMuted; size: Theme.iconSmall; visible: ends.text.length > 0 }
                    CaptionLabel { id: ends; objectName: "OPPEnds"; color: Theme.textMuted; singleLine: true }
                }
            }
            RedeemableItemPanelTemplate { id: reward; objectName: "OPPNextReward"; Layout.alignment: Qt.AlignVCenter }
        }
    }
    HStack {
        id: nothing

        objectName: "OPPSpotlightNoData"
        spacing: Theme.gapSmall
        visible: false
        Layout.fillWidth: true

        Icon { source: Icons.vip; color: Theme.textMuted; size: Theme.iconMedium }
        CaptionLabel { term: "Progressions/NO_SEASON"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
    }
}
