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
        progressBar: meter
        redeemableItemPanel: reward.panel
        timerView: timer
        progressAnimation: bar.animation
        progressionImage: picture
        textureFetchAsync: fetch

        hasDataObjectToggle: hasDataLook
        bonusObjectToggles: [passLook]
        bonusSpriteToggles: [passMark]
        bonusLevelToggles: [bonusLook, topLook]
        bonusLevelUpsellColorToggles: [edgeTint]
        bonusLevelUpsellObjectToggles: [topLook, completeLook]
        rewardObjectToggles: [rewardLook]
        rewardSpriteToggles: [rewardMark]
    }
    // The way to the levels only stands beside a season.
    ObjectTogglePropertyField { id: hasDataLook; showIfTrue: [open] }
    // The pass offer stays while the pass is not bought; the title's star fills once it is.
    ObjectTogglePropertyField { id: passLook; showIfFalse: [pass] }
    SpriteTogglePropertyField { id: passMark; imageToggles: [SpriteImageToggle { image: passIcon; onSprite: Icons.star; offSprite: Icons.starOutline }] }
    // In the bonus level the level reads "Bonus"; the crown marks both the bonus level and a finished season.
    ObjectTogglePropertyField { id: bonusLook; showIfTrue: [bonusTag] }
    ObjectTogglePropertyField { id: topLook; showIfTrue: [crown] }
    // A finished season outside its bonus level has no level left to fill: its status stands in the count's
    // place, and its edge turns gold. The bar stays, so that it moves on into a bonus level bought later.
    ObjectTogglePropertyField { id: completeLook; showIfFalse: [points]; showIfTrue: [xp] }
    GraphicColorMapPropertyField { id: edgeTint; graphics: [edge]; defaultColor: Theme.accent; keyPairs: [KeyColorPair { key: "True"; color: Theme.gold }] }
    // The pass's reward of a pass not bought is shown locked.
    ObjectTogglePropertyField { id: rewardLook; showIfFalse: [rewardShade] }
    SpriteTogglePropertyField { id: rewardMark; imageToggles: [SpriteImageToggle { image: rewardIcon; onSprite: Icons.checkCircle; offSprite: Icons.lock }] }
    LoadingScreenController { id: loading; loadScreenArea: module }
    TimerView { id: timer; timeRemaining: ends }
    ComplexMeter { id: meter; count: points }
    TextureFetchAsync { id: fetch }

    HStack {
        id: season

        spacing: Theme.gap
        visible: false
        Layout.fillWidth: true

        // The season's picture lies faintly under the whole module; until it comes, the panel's own face.
        RawImage {
            id: picture

            objectName: "SpotlightSeasonImage"
            anchors { fill: parent; margins: -Theme.padding }
            radius: Theme.radiusLarge
            color: "#00ffffff"
            fit: RawImage.Cover
            opacity: 0.2
        }
        RawImage { id: edge; implicitWidth: Theme.stroke * 2; radius: width / 2; color: Theme.accent; Layout.fillHeight: true }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Icon { id: passIcon; objectName: "SpotlightPassMark"; source: Icons.starOutline; tint: Theme.gold; size: Theme.iconSmall }
                HeadingLabel { id: title; objectName: "SpotlightSeasonTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                Icon { id: crown; objectName: "SpotlightCrown"; source: Icons.crown; tint: Theme.gold; size: Theme.iconSmall; visible: false }
                Rectangle {
                    implicitWidth: Math.max(Theme.iconMedium, count.implicitWidth + Theme.gapSmall * 2)
                    implicitHeight: Theme.iconMedium
                    radius: height / 2
                    color: Theme.danger

                    RoosterItem { id: rooster; numberText: count }
                    Label { id: count; objectName: "SpotlightClaimable"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { id: level; objectName: "SpotlightLevel"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: bonusTag; objectName: "SpotlightBonus"; term: "Progressions/BONUS"; textStyle: Theme.captionStrong; color: Theme.gold; singleLine: true; visible: false }
            }
            ProgressionBarTemplate { id: bar; objectName: "SpotlightBar"; valueVisible: false; Layout.fillWidth: true }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { id: points; objectName: "SpotlightPoints"; color: Theme.textSecondary; singleLine: true }
                CaptionLabel { id: xp; objectName: "SpotlightXp"; textStyle: Theme.captionStrong; color: Theme.gold; singleLine: true; visible: false }
                Spacer {}
                // The count is the time left alone: the clock says what it counts.
                Icon { objectName: "SpotlightEndsIcon"; source: Icons.timer; tint: Theme.textMuted; size: Theme.iconSmall; visible: ends.text.length > 0 }
                CaptionLabel { id: ends; objectName: "SpotlightEnds"; color: Theme.textMuted; singleLine: true }
            }
            HStack {
                spacing: Theme.gapSmall

                SecondaryButton { id: open; objectName: "OpenSeason"; term: "Progressions/SEE_LEVELS"; compact: true }
                PrimaryButton { id: pass; objectName: "SpotlightBuyPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; compact: true }
            }
        }
        // The marks lie on the reward, so they leave with it.
        RedeemableItemPanelTemplate {
            id: reward

            objectName: "SpotlightNextReward"
            panel.overlayButton: rewardOpen
            Layout.alignment: Qt.AlignVCenter

            Rectangle { id: rewardShade; objectName: "SpotlightRewardLocked"; anchors.fill: parent; radius: Theme.radius; color: "#66000000"; visible: false }
            Icon { id: rewardIcon; objectName: "SpotlightRewardMark"; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } source: Icons.checkCircle; tint: Theme.white; size: Theme.iconSmall }
            // A tap on the reward leads to the levels, where it is won.
            Button { id: rewardOpen; objectName: "SpotlightRewardOpen"; anchors.fill: parent; visible: false; Accessible.name: title.text }
        }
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
