import QtQuick
import QtQuick.Layouts
import Vexlin

// A season's level badge beside its experience bar and the points within the level. While the bar moves,
// sparks run along its end and the fill glows; at each new level the badge pops and shows the new number.
Item {
    id: root

    readonly property alias animation: animator
    property alias valueVisible: value.visible

    implicitWidth: 300
    implicitHeight: 72

    ProgressionProgressBarAnimation {
        id: animator

        levelText: level
        valueText: value
        bonusLevelStar: star
        progressBarParticles: sparks
        progressBarAnimator: glow
        levelUpAnimator: badgeAnimator
    }

    FlatBox {
        id: badge

        objectName: "LevelBadge"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 64
        height: 64
        radius: 32
        color: Theme.accent

        Animator {
            id: badgeAnimator

            keepStateOnDisable: true

            AnimationClip {
                name: "LevelBadge_levelup"
                duration: 0.5
                Keyframes { target: badge; scale: [1, 1.25, 1]; times: [0, 0.4, 1]; ease: Ease.BackOut }
                Keyframes { target: ring; opacity: [0.9, 0]; scale: [1, 1.6] }
                // The number turns over at the top of the pop.
                AnimationEvent { at: 0.4; onReached: animator.IterateLevel() }
            }
        }

        Rectangle { id: ring; anchors.fill: parent; radius: width / 2; color: "transparent"; border.color: Theme.gold; border.width: 4; opacity: 0 }
        Label { id: level; objectName: "LevelNumber"; anchors.centerIn: parent; textStyle: Theme.bodyStrong; color: Theme.white; singleLine: true }
        Icon { id: star; objectName: "BonusLevelStar"; anchors.centerIn: parent; source: Icons.star; color: Theme.gold; size: Theme.iconMedium; visible: false }
    }
    VStack {
        anchors { left: badge.right; leftMargin: Theme.gapSmall; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapTiny

        ProgressBar {
            id: bar

            objectName: "XpBar"
            value: animator.fill
            Layout.fillWidth: true

            Rectangle {
                id: shine

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: parent.width * animator.fill
                radius: height / 2
                color: Theme.white
                opacity: 0
                visible: sparks.visible

                Animator {
                    id: glow

                    enabled: false

                    AnimationClip { name: "Glow"; initial: true; loop: true; duration: 0.8; target: shine; opacity: [0, 0.35, 0] }
                }
            }
            // Sparks where the fill ends.
            Item {
                id: sparks

                x: bar.width * animator.fill
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: 1
                visible: false

                ParticleImage {
                    rate: 30
                    shape: Particles.Circle
                    startLifetime: Qt.vector2d(0.3, 0.6)
                    startSpeed: Qt.vector2d(40, 120)
                    startSize: Qt.vector2d(4, 10)
                    startColor: [Theme.gold, Theme.white]
                    colorOverLifetime: [Theme.white, Theme.alpha(Theme.white, 0)]
                }
            }
        }
        CaptionLabel { id: value; objectName: "XpValue"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    }
}
