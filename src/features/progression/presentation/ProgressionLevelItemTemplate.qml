import QtQuick
import QtQuick.Layouts
import Vexlin

// One level of a season: its badge with the progress ring, the free reward and the pass reward with their
// marks, and the claim button for what can be claimed; or, for the bonus level, its lock, its points within
// the loop and the completions waiting. Its steps are what the seasons screen plays on it: a glow for a
// level to claim, the marks of a level just finished, a burst for the bonus level, the ring of a level just
// reached, and the pass reward opening once the pass is bought.
Item {
    id: cell

    implicitHeight: 330
    Layout.fillWidth: true

    ProgressionLevelItemView {
        id: level

        levelText: number
        levelRadialImage: ring
        bonusRedeemableItemPanel: pass.panel
        freeRedeemableItemPanel: free.panel
        levelDetailViewButton: open
        seasonPassPopupButton: passButton
        normalLevelRoot: normal
        stateText: state
        premiumAnimationSequence: [premiumStep]
        levelCompleteAnimationSequence: [completeStep]
        levelHighlightAnimationSequence: [highlightStep]
        newLevelAnimationSequence: [newLevelStep]
        bonusLevelAnimationSequence: [bonusStep]

        bonusLevelRoot: bonusLevel
        bonusLevelLockedRoot: bonusLock
        premiumPassRequiredTextRoot: passRequired
        bonusLevelClaimButton: claimBonusLevel
        bonusLevelDetailViewButton: openBonus
        bonusLevelSeasonPassPopupButton: bonusPassButton
        bonusLevelRedeemableItemPanel: bonusReward.panel
        bonusLevelProgressBar: bonusMeter
        bonusLevelClaimableRooster: bonusRooster

        bonusClaimButton: claimPass
        freeClaimButton: claimFree
        bothClaimButton: claimBoth
        bonusClaimCheck: passDone
        freeClaimCheck: freeDone

        bonusObjectToggles: [passLook]
        bonusSpriteToggles: [passMark]
        levelCompleteSpriteToggles: [reachedMark]
        levelInProgressObjectToggles: [currentLook]
    }
    // The pass offer on a level stays while the pass is not bought; its mark opens once it is.
    ObjectTogglePropertyField { id: passLook; showIfFalse: [passButton] }
    SpriteTogglePropertyField { id: passMark; imageToggles: [SpriteImageToggle { image: passIcon; onSprite: Icons.lockOpen; offSprite: Icons.lock }] }
    // A level reached wears a full star.
    SpriteTogglePropertyField { id: reachedMark; imageToggles: [SpriteImageToggle { image: star; onSprite: Icons.star; offSprite: Icons.starOutline }] }
    // The level in progress glows behind its ring.
    ObjectTogglePropertyField { id: currentLook; showIfTrue: [current] }
    ComplexMeter { id: bonusMeter; meter: bonusBar.fill; count: bonusXp }

    Plate { anchors.fill: parent; highlighted: claimFree.visible || claimPass.visible || claimBoth.visible || claimBonusLevel.visible }
    Rectangle { id: glow; objectName: "LevelGlow"; anchors.fill: parent; radius: Theme.radiusLarge; color: "transparent"; border.color: Theme.gold; border.width: 6; opacity: 0 }

    Item {
        objectName: "LevelSteps"

        Item {
            objectName: "HighlightStep"
            ProgressionSequenceActionAnimator { id: highlightStep; animator: highlight; animationName: "Highlight"; playOnBonus: true; toggleAnimatorOnPlay: true }
            Animator {
                id: highlight
                AnimationClip { name: "Highlight"; duration: 0.9
                    Keyframes { target: glow; opacity: [0, 1, 0] }
                    Keyframes { target: badge; scale: [1, 1.12, 1]; color: [Theme.accent, Theme.gold, Theme.accent] }
                }
            }
        }
        Item {
            objectName: "CompleteStep"
            ProgressionSequenceActionAnimator { id: completeStep; animator: complete; animationName: "Complete"; toggleAnimatorOnPlay: true }
            Animator {
                id: complete
                AnimationClip { name: "Complete"; duration: 0.8
                    Keyframes { target: badge; scale: [1, 1.2, 1]; color: [Theme.accent, Theme.success, Theme.accent] }
                    Keyframes { target: freeDone; scale: [0, 1.3, 1] }
                    Keyframes { target: passDone; scale: [0, 1.3, 1] }
                    AnimationEvent { at: 0.3; onReached: burst.Emit(24) }
                }
            }
        }
        Item {
            objectName: "BonusStep"
            ProgressionSequenceActionAnimator { id: bonusStep; animator: bonus; animationName: "BonusComplete"; playOnBonus: true; toggleAnimatorOnPlay: true }
            Animator {
                id: bonus
                AnimationClip { name: "BonusComplete"; duration: 1
                    Keyframes { target: bonusBadge; scale: [1, 1.25, 1] }
                    Keyframes { target: claimBonusLevel; scale: [1, 1.15, 1] }
                    AnimationEvent { at: 0.2; onReached: bonusBurst.Emit(40) }
                }
            }
        }
        Item {
            objectName: "NewLevelStep"
            ProgressionSequenceActionAnimator { id: newLevelStep; animator: newLevel; animationName: "NewLevel"; playOnBonus: true; toggleAnimatorOnPlay: true }
            Animator {
                id: newLevel
                AnimationClip { name: "NewLevel"; duration: 0.8
                    Keyframes { target: current; visible: [true, true]; opacity: [0, 1] }
                    Keyframes { target: badge; scale: [0.8, 1.15, 1]; ease: Ease.BackOut }
                }
            }
        }
        Item {
            objectName: "PremiumStep"
            ProgressionSequenceActionAnimator { id: premiumStep; animator: premium; animationName: "Premium"; toggleAnimatorOnPlay: true }
            Animator {
                id: premium
                AnimationClip { name: "Premium"; duration: 0.7
                    Keyframes { target: passIcon; scale: [1, 1.6, 1] }
                    Keyframes { target: pass; scale: [1, 1.1, 1] }
                }
            }
        }
    }

    // A normal level.
    HStack {
        id: normal

        objectName: "NormalLevel"
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        Item {
            implicitWidth: 160
            implicitHeight: 160
            Layout.alignment: Qt.AlignVCenter

            Image { id: current; objectName: "LevelCurrent"; anchors.centerIn: parent; width: 176; height: 176; source: "qrc:/ui/design/images/glow.png"; color: Theme.accentLight; visible: false }
            // The ring is the part of a filled disc that the badge leaves uncovered.
            Rectangle { anchors.centerIn: parent; width: 136; height: 136; radius: 68; color: Theme.track }
            Image { id: ring; objectName: "LevelRing"; anchors.centerIn: parent; width: 136; height: 136; radius: 68; color: Theme.gold; fillMethod: Image.Clockwise }
            Rectangle {
                id: badge

                anchors.centerIn: parent
                width: 104
                height: 104
                radius: 52
                color: Theme.accent

                Item {
                    anchors.centerIn: parent
                    width: 1
                    height: 1

                    ParticleImage {
                        id: burst

                        looping: false
                        playOnAwake: false
                        rate: 0
                        shape: Particles.Circle
                        startLifetime: Qt.vector2d(0.4, 0.8)
                        startSpeed: Qt.vector2d(160, 340)
                        startSize: Qt.vector2d(8, 16)
                        startColor: [Theme.success, Theme.white]
                        colorOverLifetime: [Theme.white, Theme.alpha(Theme.white, 0)]
                    }
                }
                Label { id: number; objectName: "LevelNumber"; anchors.centerIn: parent; textStyle: Theme.heading; color: Theme.white; singleLine: true; width: 96; centered: true; autoSize: true; fontSizeMin: 20 }
            }
            Icon { id: star; objectName: "LevelMark"; anchors { right: parent.right; bottom: parent.bottom; margins: 8 } source: Icons.starOutline; tint: Theme.gold; size: Theme.iconSmall }
            // The level in full opens from its badge.
            Button { id: open; objectName: "OpenLevel"; anchors.fill: parent; Accessible.name: number.text }
        }
        RedeemableItemPanelTemplate {
            id: free

            objectName: "FreeRewards"
            Layout.alignment: Qt.AlignVCenter

            Icon { id: freeDone; objectName: "FreeClaimed"; anchors { right: parent.right; top: parent.top; margins: -8 } source: Icons.checkCircle; tint: Theme.success; size: Theme.iconMedium; visible: false }
        }
        // The marks go with the pass reward, so a level without one shows neither.
        RedeemableItemPanelTemplate {
            id: pass

            objectName: "PassRewards"
            Layout.alignment: Qt.AlignVCenter

            Icon { id: passDone; objectName: "PassClaimed"; anchors { right: parent.right; top: parent.top; margins: -8 } source: Icons.checkCircle; tint: Theme.success; size: Theme.iconMedium; visible: false }
            Icon {
                id: passIcon

                objectName: "PassLocked"
                anchors { left: parent.left; top: parent.top; margins: -8 }
                source: Icons.lock
                tint: Theme.gold
                size: Theme.iconMedium

                // The lock offers the pass.
                Button { id: passButton; objectName: "LevelPassOffer"; anchors { fill: parent; margins: -16 } Accessible.name: Loc.get("Progressions/BUY_PASS") }
            }
        }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            CaptionLabel { id: state; objectName: "LevelState"; color: Theme.textSecondary; maximumLineCount: 2; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            ClaimButton { id: claimFree; objectName: "ClaimFree"; term: "Common/Claim"; compact: true; visible: false; Layout.alignment: Qt.AlignRight }
            ClaimButton { id: claimPass; objectName: "ClaimPass"; term: "Progressions/CLAIM_PASS"; icon: Icons.star; compact: true; visible: false; Layout.alignment: Qt.AlignRight }
            ClaimButton { id: claimBoth; objectName: "ClaimBoth"; term: "Progressions/CLAIM_BOTH"; compact: true; visible: false; Layout.alignment: Qt.AlignRight }
        }
    }

    // The bonus level, at the top of the season.
    HStack {
        id: bonusLevel

        objectName: "BonusLevel"
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap
        visible: false

        Item {
            implicitWidth: 160
            implicitHeight: 160
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                id: bonusBadge

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapMedium
                width: 112
                height: 112
                radius: 56
                color: Theme.gold

                Item {
                    anchors.centerIn: parent
                    width: 1
                    height: 1

                    ParticleImage {
                        id: bonusBurst

                        looping: false
                        playOnAwake: false
                        rate: 0
                        shape: Particles.Circle
                        startLifetime: Qt.vector2d(0.5, 0.9)
                        startSpeed: Qt.vector2d(200, 420)
                        startSize: Qt.vector2d(8, 18)
                        startColor: [Theme.gold, Theme.white]
                        colorOverLifetime: [Theme.white, Theme.alpha(Theme.white, 0)]
                    }
                }
                Icon { anchors.centerIn: parent; source: Icons.star; tint: Theme.white; size: Theme.iconLarge }
            }
            Label { objectName: "BonusLevelName"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.gapSmall } term: "Progressions/BONUS"; textStyle: Theme.captionStrong; color: Theme.gold; singleLine: true; width: 160; centered: true; autoSize: true; fontSizeMin: 16 }
            Icon { id: bonusLock; objectName: "BonusLevelLocked"; anchors { right: bonusBadge.right; bottom: bonusBadge.bottom; margins: -8 } source: Icons.lock; tint: Theme.white; size: Theme.iconMedium }
            Button { id: openBonus; objectName: "OpenBonusLevel"; anchors.fill: parent; Accessible.name: Loc.get("Progressions/BONUS") }
        }
        RedeemableItemPanelTemplate { id: bonusReward; objectName: "BonusLevelRewards"; Layout.alignment: Qt.AlignVCenter }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            CaptionLabel { id: passRequired; objectName: "BonusPassRequired"; term: "Progressions/PASS_REQUIRED"; color: Theme.gold; maximumLineCount: 2; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            ProgressBar { id: bonusBar; objectName: "BonusProgressBar"; Layout.fillWidth: true }
            CaptionLabel { id: bonusXp; objectName: "BonusProgress"; color: Theme.textSecondary; singleLine: true; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            PrimaryButton { id: bonusPassButton; objectName: "BonusLevelPassOffer"; term: "Progressions/BUY_PASS"; icon: Icons.star; compact: true; Layout.alignment: Qt.AlignRight }
            ClaimButton {
                id: claimBonusLevel

                objectName: "ClaimBonusLevel"
                term: "Common/Claim"
                compact: true
                visible: false
                Layout.alignment: Qt.AlignRight

                Rectangle {
                    objectName: "BonusCountBadge"
                    anchors { right: parent.right; top: parent.top; rightMargin: -16; topMargin: -16 }
                    width: Math.max(height, bonusNumber.implicitWidth + 2 * Theme.gapSmall)
                    height: 56
                    radius: height / 2
                    color: Theme.danger
                    border.color: Theme.background
                    border.width: Theme.hairline

                    RoosterItem { id: bonusRooster; numberText: bonusNumber }
                    Label { id: bonusNumber; objectName: "BonusCount"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                }
            }
        }
    }
}
