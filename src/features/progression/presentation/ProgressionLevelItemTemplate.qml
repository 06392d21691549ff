import QtQuick
import QtQuick.Layouts
import Vexlin

// One level of a season: its number, the free reward and the pass reward with their states, the points
// still needed, and a claim button once reached. Its steps are what the seasons screen plays on it: a glow
// for a level to claim, the marks of a level just finished, a burst for the bonus level, the progress of a
// level just reached, and the pass reward opening once the pass is bought.
Item {
    id: cell

    implicitHeight: 330
    Layout.fillWidth: true

    ProgressionLevelItemView {
        id: level

        levelText: number
        claimButton: claim
        openButton: open
        stateText: state
        freeClaimedMark: freeDone
        bonusClaimedMark: bonusDone
        bonusLockedMark: bonusLock
        progressRoot: progress
        bonusRoot: bonusCount
        bonusCountText: bonusNumber
        bonusProgressText: bonusXp
        seasonPassPopupButton: passButton
        freeRewards: free.panel
        bonusRewards: pass.panel
        premiumAnimationSequence: [premiumStep]
        levelCompleteAnimationSequence: [completeStep]
        levelHighlightAnimationSequence: [highlightStep]
        newLevelAnimationSequence: [newLevelStep]
        bonusLevelAnimationSequence: [bonusStep]
    }

    Plate { anchors.fill: parent; highlighted: claim.visible }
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
                    Keyframes { target: bonusDone; scale: [0, 1.3, 1] }
                }
            }
        }
        Item {
            objectName: "BonusStep"
            ProgressionSequenceActionAnimator { id: bonusStep; animator: bonus; animationName: "BonusComplete"; playOnBonus: true; toggleAnimatorOnPlay: true }
            Animator {
                id: bonus
                AnimationClip { name: "BonusComplete"; duration: 1
                    Keyframes { target: badge; scale: [1, 1.25, 1]; color: [Theme.accent, Theme.gold, Theme.accent] }
                    Keyframes { target: bonusCount; scale: [1, 1.4, 1] }
                    AnimationEvent { at: 0.2; onReached: burst.Emit(40) }
                }
            }
        }
        Item {
            objectName: "NewLevelStep"
            ProgressionSequenceActionAnimator { id: newLevelStep; animator: newLevel; animationName: "NewLevel"; playOnBonus: true; toggleAnimatorOnPlay: true }
            Animator {
                id: newLevel
                AnimationClip { name: "NewLevel"; duration: 0.8
                    Keyframes { target: progress; visible: [true, true]; opacity: [0, 1] }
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
                    Keyframes { target: bonusLock; opacity: [1, 0]; scale: [1, 1.6] }
                    Keyframes { target: pass; scale: [1, 1.1, 1] }
                }
            }
        }
    }

    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        VStack {
            spacing: Theme.gapTiny
            Layout.preferredWidth: 160
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                id: badge

                implicitWidth: 112
                implicitHeight: 112
                radius: 56
                color: Theme.accent
                Layout.alignment: Qt.AlignHCenter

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
                        startLifetime: Qt.vector2d(0.5, 0.9)
                        startSpeed: Qt.vector2d(200, 420)
                        startSize: Qt.vector2d(8, 18)
                        startColor: [Theme.gold, Theme.white]
                        colorOverLifetime: [Theme.white, Theme.alpha(Theme.white, 0)]
                    }
                }
                Label { id: number; objectName: "LevelNumber"; anchors.centerIn: parent; textStyle: Theme.heading; color: Theme.white; singleLine: true; width: 104; centered: true; autoSize: true; fontSizeMin: 20 }
                // The level in full opens from its badge.
                Button { id: open; objectName: "OpenLevel"; anchors.fill: parent; Accessible.name: number.text }
            }
            ProgressBar { id: progress; objectName: "LevelProgress"; value: level.progress; visible: false; Layout.fillWidth: true }
            CaptionLabel { id: bonusXp; objectName: "BonusProgress"; color: Theme.textSecondary; singleLine: true; visible: false; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            HStack {
                id: bonusCount

                spacing: Theme.gapTiny
                visible: false
                Layout.alignment: Qt.AlignHCenter

                Icon { source: Icons.star; color: Theme.gold; size: Theme.iconSmall }
                Label { id: bonusNumber; objectName: "BonusCount"; textStyle: Theme.bodyStrong; singleLine: true }
            }
        }
        RedeemableItemPanelTemplate { id: free; objectName: "FreeRewards"; Layout.alignment: Qt.AlignVCenter }
        Icon { id: freeDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false; Layout.alignment: Qt.AlignVCenter }
        RedeemableItemPanelTemplate { id: pass; objectName: "PassRewards"; Layout.alignment: Qt.AlignVCenter }
        Icon { id: bonusDone; source: Icons.check; color: Theme.success; size: Theme.iconMedium; visible: false; Layout.alignment: Qt.AlignVCenter }
        Icon {
            id: bonusLock

            objectName: "PassLocked"
            source: Icons.lock
            color: Theme.textMuted
            size: Theme.iconMedium
            visible: false
            Layout.alignment: Qt.AlignVCenter

            // The lock offers the pass.
            Button { id: passButton; objectName: "LevelPassOffer"; anchors.fill: parent; Accessible.name: Loc.get("Progressions/BUY_PASS") }
        }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            CaptionLabel { id: state; objectName: "LevelState"; color: Theme.textSecondary; maximumLineCount: 2; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            ClaimButton { id: claim; objectName: "ClaimLevel"; term: "Common/Claim"; compact: true; visible: false; Layout.alignment: Qt.AlignRight }
        }
    }
}
