import QtQuick
import QtQuick.Layouts
import Vexlin

// The lock-on arcade: eight prizes wait in two rows; a play launches a ship with a copy of each, the
// scanner locks on to the one the server picked, and that ship comes to the centre with the trench while
// the others fly away. Tickets, countdowns, the price and the energy video are those of the prize wheel.
Canvas {
    id: sheet

    objectName: "PrizeWheelCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ArcadeController { canvas: sheet; view: arcadeView }
        ArcadeView {
            id: arcadeView

            prizeImages: [Icons.gem, Icons.coin, Icons.store, Icons.ticket, Icons.avatar, Icons.gift, Icons.crown]
            refreshTimerView: refreshTimer.controller
            ticketCount: ticketLine.label
            ticketTimerView: ticketTimer.controller
            ticketTimerRoot: ticketTimer
            earnedEnergyColor: Theme.gold
            noTicketsAnimator: emptyMotion
            earnEnergyContainer: earn
            earnEnergyButton: earn
            useArcadeButton: play
            arcadeCost: costLine.label
            arcadeRect: arena
            cardAttachPoints: [s0.controller, s1.controller, s2.controller, s3.controller, s4.controller, s5.controller, s6.controller, s7.controller]
            inputBlocker: blocker
            intro: introStep
            beginAction: beginStep
            revealReward: revealStep
            endAction: endStep
            beginRefresh: beginRefreshStep
            endRefresh: endRefreshStep
            selectCard: selectStep
            hideArcade: hideStep
            celebrateEarnedEnergy: celebrateStep
            hideCelebration: hideCelebrationStep
        }
        ArcadeAnimationTriggers { id: triggers; arcadeView: arcadeView }

        AnimatorArcadeSequenceStep { id: introStep; animator: arcadeMotion; animationName: "Intro" }
        AnimatorArcadeSequenceStep { id: beginStep; animator: arcadeMotion; animationName: "BeginAction"; disableAutoEnd: true }
        // The reveal launches the ships, which copy the slots as they come, the winner already rebuilt for
        // it; the lock-on's clip hands them the prize once they are out, and ends the step.
        RewardIdEventArcadeSequenceStep {
            id: revealStep

            property int prize: 0

            disableAutoEnd: true
            onSequence: (rewardId) => {
                prize = rewardId
                lockOnMotion.Play("LockOn")
            }
        }
        AnimatorArcadeSequenceStep { id: endStep; animator: arcadeMotion; animationName: "EndAction" }
        AnimatorArcadeSequenceStep { id: beginRefreshStep; animator: arcadeMotion; animationName: "BeginRefresh" }
        AnimatorArcadeSequenceStep { id: endRefreshStep; animator: arcadeMotion; animationName: "EndRefresh" }
        AnimatorArcadeSequenceStep { id: selectStep; animator: claimMotion; animationName: "SelectCard" }
        AnimatorArcadeSequenceStep { id: hideStep; animator: arcadeMotion; animationName: "HideArcade" }
        AnimatorArcadeSequenceStep { id: celebrateStep; animator: celebrationMotion; animationName: "Celebrate"; disableAutoEnd: true }
        AnimatorArcadeSequenceStep { id: hideCelebrationStep; animator: celebrationMotion; animationName: "Hidden" }

        Animator {
            id: arcadeMotion

            AnimationClip { name: "Intro"; duration: 0.4; Keyframes { target: stage; opacity: [0, 1]; scale: [0.95, 1] } }
            AnimationClip {
                name: "BeginAction"; duration: 1.2
                Keyframes { target: trench; opacity: [0, 0.9] }
                Keyframes { target: scanner; opacity: [0, 1, 1, 0]; offsetY: [0, arena.height - scanner.height, 0, arena.height - scanner.height] }
                onEnded: triggers.EndArcadeSequenceStep("BeginAction")
            }
            AnimationClip {
                name: "EndAction"; duration: 0.4
                Keyframes { target: fleet; visible: false }
                Keyframes { target: grid; opacity: [0, 1] }
                Keyframes { target: trench; opacity: 0 }
                Keyframes { target: lockOnLabel; opacity: 0 }
            }
            AnimationClip { name: "BeginRefresh"; duration: 0.4; Keyframes { target: grid; opacity: [1, 0.2] } }
            AnimationClip { name: "EndRefresh"; duration: 0.4; Keyframes { target: grid; opacity: [0.2, 1] } }
            AnimationClip { name: "HideArcade"; duration: 0.2; Keyframes { target: fleet; visible: false } Keyframes { target: trench; opacity: 0 } }
        }
        Animator {
            id: lockOnMotion

            // The winning ship sets off 3.5 s after the ships have the prize, and is at the centre 1.5 s later.
            AnimationClip {
                name: "LockOn"; duration: 6.2
                Keyframes { target: fleet; visible: true }
                Keyframes { target: grid; opacity: [1, 0]; times: [0, 0.05] }
                Keyframes { target: lockOnLabel; opacity: [0, 0, 1]; scale: [1.4, 1.4, 1]; times: [0, 0.8, 0.9] }
                AnimationEvent { at: 0.02; onReached: fleetController.StartCardShips(revealStep.prize) }
                onEnded: triggers.EndArcadeSequenceStep("RevealReward")
            }
        }
        Animator {
            id: claimMotion

            AnimationClip { name: "SelectCard"; duration: 0.5; Keyframes { target: grid; scale: [1, 1.04, 1] } }
        }
        Animator {
            id: emptyMotion

            AnimationClip { name: "Rest"; initial: true; duration: 0.1 }
            AnimationClip { name: "Shake"; trigger: "Empty"; duration: 0.4; next: "Rest"; Keyframes { target: ticketLine; offsetX: [0, -16, 16, -8, 0] } }
        }
        Animator {
            id: celebrationMotion

            AnimationClip {
                name: "Celebrate"; duration: 1.6
                Keyframes { target: celebration; visible: true }
                Keyframes { target: celebrationPanel; opacity: [0, 1, 1, 0]; scale: [0.6, 1.1, 1, 1] }
                onEnded: triggers.EndArcadeSequenceStep("CelebrateEarnedEnergy")
            }
            AnimationClip { name: "Hidden"; duration: 0; Keyframes { target: celebration; visible: false } }
        }
    }

    VStack {
        id: stage

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                OverlineLabel { term: "Arcade/TICKETS"; color: Theme.textSecondary }
                IconLabel { id: ticketLine; icon: Icons.ticket; iconColor: Theme.accent; textStyle: Theme.heading }
                TimerTemplate { id: ticketTimer; objectName: "TicketTimer" }
            }
            VStack {
                spacing: Theme.gapTiny
                OverlineLabel { term: "Arcade/NEW_PRIZES_IN"; color: Theme.textSecondary; Layout.alignment: Qt.AlignRight }
                TimerTemplate { id: refreshTimer; objectName: "RefreshTimer"; Layout.alignment: Qt.AlignRight }
            }
        }

        Item {
            id: arena

            objectName: "ArcadeArena"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            readonly property real cell: 190
            readonly property real columnGap: (width - 4 * cell) / 5
            readonly property real rowGap: Math.min(Theme.gapLarge * 2, (height - 2 * cell) / 3)

            // The prizes' places, two rows of four about the middle; slot i and ship i share one.
            function placeX(index) { return columnGap + (index % 4) * (cell + columnGap) }
            function placeY(index) { return height / 2 - cell - rowGap / 2 + Math.floor(index / 4) * (cell + rowGap) }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.alpha(Theme.surface, 0.6)
                border.color: Theme.alpha(Theme.accent, Theme.hairlineOpacity)
                border.width: Theme.stroke
            }

            // The trench the scanner runs down; it hangs on the winning card from the lock-on.
            Item {
                id: trench

                objectName: "ArcadeTrench"
                z: -1
                width: arena.width * 1.4
                height: arena.height * 1.4
                x: (arena.width - width) / 2
                y: (arena.height - height) / 2
                opacity: 0

                Repeater {
                    model: 6
                    Rectangle {
                        anchors.centerIn: parent
                        width: trench.width * (1 - index * 0.15)
                        height: trench.height * (1 - index * 0.15)
                        radius: width / 2
                        color: "transparent"
                        border.color: Theme.alpha(Theme.accent, 0.5 - index * 0.06)
                        border.width: Theme.stroke
                    }
                }
            }

            Item {
                id: grid

                objectName: "ArcadeGrid"
                anchors.fill: parent

                component Place: AttachPointItemTemplate {
                    property int place: 0
                    x: arena.placeX(place)
                    y: arena.placeY(place)
                }
                Place { id: s0; place: 0 }
                Place { id: s1; place: 1 }
                Place { id: s2; place: 2 }
                Place { id: s3; place: 3 }
                Place { id: s4; place: 4 }
                Place { id: s5; place: 5 }
                Place { id: s6; place: 6 }
                Place { id: s7; place: 7 }
            }

            Item {
                id: fleet

                objectName: "ArcadeFleet"
                anchors.fill: parent
                visible: false

                ArcadeCardShipController {
                    id: fleetController

                    arcadeView: arcadeView
                    shipCards: [c0.ship, c1.ship, c2.ship, c3.ship, c4.ship, c5.ship, c6.ship, c7.ship]
                    trench: trench
                    slotTemplate: AttachPointItemTemplate {}
                }

                // A ship's first child is its card, which the trench hangs on; the copy of the slot goes
                // into the holder inside it.
                component Ship: SceneObject {
                    id: shipItem

                    property int place: 0
                    readonly property alias ship: logic

                    objectName: "ArcadeShip"
                    x: arena.placeX(place)
                    y: arena.placeY(place)
                    width: arena.cell
                    height: arena.cell

                    Item {
                        anchors.fill: parent

                        Item { id: holder; anchors.fill: parent }
                    }
                    ArcadeCardShip {
                        id: logic

                        attachPoint: holder
                        // The winner comes to the middle of the fleet, where the centre point is by default.
                        movementRange: Qt.vector3d(18, 14, 80)
                        rotateOffset: 8
                        selectedMovementRange: Qt.vector3d(8, 6, 0)
                        selectedRotateOffset: 3
                    }
                }
                Ship { id: c0; place: 0 }
                Ship { id: c1; place: 1 }
                Ship { id: c2; place: 2 }
                Ship { id: c3; place: 3 }
                Ship { id: c4; place: 4 }
                Ship { id: c5; place: 5 }
                Ship { id: c6; place: 6 }
                Ship { id: c7; place: 7 }
            }

            Rectangle {
                id: scanner

                objectName: "ArcadeScanner"
                width: arena.width
                height: Theme.stroke * 2
                color: Theme.gold
                opacity: 0
            }

            TitleLabel {
                id: lockOnLabel

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                term: "Arcade/LOCKED_ON"
                color: Theme.gold
                opacity: 0
            }
        }

        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall
            CaptionLabel { term: "Arcade/NEXT_LAUNCH"; color: Theme.textSecondary }
            IconLabel { id: costLine; icon: Icons.ticket; iconColor: Theme.accent; textStyle: Theme.bodyStrong }
        }
        PrimaryButton { id: play; objectName: "Spin"; term: "Arcade/LAUNCH"; icon: Icons.bolt; Layout.fillWidth: true }
        SecondaryButton { id: earn; objectName: "EarnEnergy"; term: "Arcade/EARN_ENERGY"; icon: Icons.playCircle; Layout.fillWidth: true; visible: false }
    }

    Item {
        id: celebration

        objectName: "EnergyCelebration"
        anchors.fill: parent
        visible: false
        Scrim {}
        Panel {
            id: celebrationPanel

            anchors.centerIn: parent
            width: 720
            IconTile { icon: Icons.bolt; color: Theme.gold; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
            TitleLabel { term: "Arcade/ENERGY_EARNED"; centered: true; Layout.fillWidth: true }
        }
    }

    DesignButton { id: blocker; objectName: "ArcadeBlocker"; anchors.fill: parent; visible: false; Accessible.name: "" }
}
