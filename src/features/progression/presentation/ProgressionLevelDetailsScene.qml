import QtQuick
import QtQuick.Layouts
import Vexlin

// One level of a season in full: its number or progress, both rewards, its state and its claim.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProgressionLevelDetailController { detailView: detail; loadingScreenController: loading }
        ProgressionLevelDetailView {
            id: detail

            bonusClaimRooster: rooster
            claimButton: claim
            inProgressText: state
            xpNeededText: needed
            xpNeededRoot: needed
            bonusRedeemableRoot: passGroup
            bonusRedeemableItemPanel: passRewards.panel
            bonusDescriptionText: passText
            bonusClaimedCheckIcon: passDone
            upsellBonusButton: upsell
            freeRedeemableRoot: freeGroup
            freeRedeemableItemPanel: freeRewards.panel
            freeDescriptionText: freeText
            freeClaimedCheckIcon: freeDone
            inactiveLevelRoot: inactive
            inactiveLevelText: inactiveNumber
            currentLevelProgressRoot: current
            progressBar: meter
            progressBarLevelText: currentNumber
            progressionImage: picture
            textureFetchAsync: fetch

            bonusToggles: [passTint]
            bonusObjectToggles: [passShadeLook]
            bonusSpriteToggles: [passMark]
            bonusTextMaterialToggles: [passTitleLook]
            levelCompleteSpriteToggles: [reachedMark]
            bonusLevelObjectToggles: [bonusLevelLook]
        }
        TextureFetchAsync { id: fetch }
        // With the pass, its group takes a gold tint and title, its lock opens and its rewards lose their veil.
        GraphicColorMapPropertyField { id: passTint; graphics: [passGroup.background]; defaultColor: Theme.surface; keyPairs: [KeyColorPair { key: "True"; color: Qt.tint(Theme.surface, Theme.alpha(Theme.gold, Theme.tintOpacity)) }] }
        ObjectTogglePropertyField { id: passShadeLook; showIfFalse: [passShade] }
        SpriteTogglePropertyField { id: passMark; imageToggles: [SpriteImageToggle { image: passIcon; onSprite: Icons.lockOpen; offSprite: Icons.lock }] }
        TextMaterialTogglePropertyField { id: passTitleLook; textMaterialToggles: [TextMaterialToggle { text: passTitle; onMaterial: Material { color: Theme.gold } }] }
        // A level reached wears a full star, as in the list of levels; the bonus level its crown.
        SpriteTogglePropertyField { id: reachedMark; imageToggles: [SpriteImageToggle { image: star; onSprite: Icons.star; offSprite: Icons.starOutline }] }
        ObjectTogglePropertyField { id: bonusLevelLook; showIfTrue: [crown] }
        LoadingScreenController { id: loading; loadScreenArea: page }
    }

    ScrollPage {
        id: page

        objectName: "LevelDetail"
        spacing: Theme.gap

        Item {
            // The level in progress stands with its bar and points, so the picture grows to hold them.
            implicitHeight: current.visible ? Math.max(200, current.implicitHeight + Theme.gap * 2) : 200
            Layout.fillWidth: true

            RawImage { id: picture; objectName: "DetailSeasonImage"; anchors.fill: parent; radius: Theme.radius; color: "#00ffffff"; fit: RawImage.Cover; opacity: 0.45 }
            Icon { id: star; objectName: "DetailLevelMark"; anchors { left: parent.left; top: parent.top; margins: Theme.gap } source: Icons.starOutline; tint: Theme.gold; size: Theme.iconMedium }
            Icon { id: crown; objectName: "DetailBonusCrown"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } source: Icons.crown; tint: Theme.gold; size: Theme.iconMedium; visible: false }
            Rectangle {
                id: inactive

                objectName: "InactiveLevel"
                anchors.centerIn: parent
                width: 180; height: 180; radius: 90
                color: Theme.raised
                visible: false

                // "Bonus" and long numbers shrink to stay inside the circle.
                Label { id: inactiveNumber; objectName: "DetailLevelNumber"; anchors.centerIn: parent; width: parent.width - Theme.gap * 2; textStyle: Theme.display; singleLine: true; centered: true; autoSize: true; fontSizeMin: 24 }
            }
            VStack {
                id: current

                objectName: "CurrentLevel"
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gapSmall
                visible: false

                Rectangle {
                    implicitWidth: 160; implicitHeight: 160; radius: 80
                    color: Theme.accent
                    Layout.alignment: Qt.AlignHCenter

                    Label { id: currentNumber; anchors.centerIn: parent; width: parent.width - Theme.gap * 2; textStyle: Theme.display; color: Theme.white; singleLine: true; centered: true; autoSize: true; fontSizeMin: 24 }
                }
                ComplexMeter { id: meter; meter: bar.fill; count: points }
                ProgressBar { id: bar; Layout.fillWidth: true }
                CaptionLabel { id: points; objectName: "DetailPoints"; color: Theme.textSecondary; singleLine: true; Layout.alignment: Qt.AlignHCenter }
            }
        }
        CaptionLabel { id: state; objectName: "LevelDetailState"; color: Theme.textSecondary; centered: true; Layout.fillWidth: true }
        CaptionLabel { id: needed; objectName: "LevelDetailXpNeeded"; color: Theme.textMuted; centered: true; singleLine: true; Layout.fillWidth: true }

        Panel {
            id: freeGroup

            objectName: "FreeRewardGroup"
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                OverlineLabel { term: "Progressions/FREE_REWARDS"; Layout.fillWidth: true }
                Icon { id: freeDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false }
            }
            RedeemableItemPanelTemplate { id: freeRewards; Layout.alignment: Qt.AlignHCenter }
            CaptionLabel { id: freeText; color: Theme.textSecondary; Layout.fillWidth: true }
        }
        Panel {
            id: passGroup

            objectName: "PassRewardGroup"
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Icon { id: passIcon; objectName: "DetailPassLock"; source: Icons.lock; tint: Theme.gold; size: Theme.iconSmall }
                OverlineLabel { id: passTitle; objectName: "DetailPassTitle"; term: "Progressions/PASS_REWARDS"; Layout.fillWidth: true }
                Icon { id: passDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false }
            }
            RedeemableItemPanelTemplate { id: passRewards; Layout.alignment: Qt.AlignHCenter }
            CaptionLabel { id: passText; color: Theme.textSecondary; Layout.fillWidth: true }
            // Without the pass the whole group lies under a veil.
            Rectangle { id: passShade; objectName: "DetailPassVeil"; anchors.fill: parent; radius: passGroup.radius; color: "#59000000"; visible: false }
        }
        HStack {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            PrimaryButton { id: upsell; objectName: "DetailBuyPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; visible: false }
            // The count rides on the button itself: a holder that followed the button's
            // visibility would hide the button for good, since a child reads as hidden
            // while its parent is.
            ClaimButton {
                id: claim
                objectName: "DetailClaim"
                term: "Common/Claim"
                visible: false
                Layout.leftMargin: Theme.iconSmall / 2
                Layout.rightMargin: Theme.iconSmall / 2

                Rectangle {
                    anchors { right: parent.right; top: parent.top; rightMargin: -Theme.iconSmall / 2; topMargin: -Theme.iconSmall / 3 }
                    width: Math.max(Theme.iconSmall, count.implicitWidth + Theme.gapSmall * 2)
                    height: Theme.iconSmall
                    radius: height / 2
                    color: Theme.danger

                    RoosterItem { id: rooster; numberText: count }
                    Label { id: count; objectName: "DetailClaimCount"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                }
            }
        }
    }
}
