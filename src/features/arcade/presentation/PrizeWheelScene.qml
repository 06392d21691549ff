import QtQuick
import QtQuick.Layouts
import Vexlin

// The prize wheel: eight prizes on a disc that the server's pick turns under the pointer, the price of the
// next spin, the tickets with the energy earned, when the next ticket and the next prizes come, and a video
// to watch for energy.
Canvas {
    id: sheet

    objectName: "PrizeWheelCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        PrizeWheelController { canvas: sheet; view: wheelView; spinnerComponent: spinner }
        SpinnerComponent {
            id: spinner

            spinner: disc
            prizeWheelView: wheelView
            // The second eases out and is at rest a little before the five seconds are up.
            animationCurves: [Ease.Linear, Ease.CircularOut]
            curveEnds: [1.0, 0.94]
        }
        PrizeWheelView {
            id: wheelView

            refreshTimerView: refreshTimer.controller
            ticketTimerView: ticketTimer.controller
            ticketTimerRoot: ticketTimer
            selectCardAnimController: claimMotion
            selectCardAttachPoint: cardHalo
            ticketCount: ticketLine.label
            spinCost: costLine.label
            earnedEnergyColor: Theme.gold
            noTicketsAnimator: emptyMotion
            energyCelebrationObject: celebration
            celebrationCallbackTrigger: celebrationEnd
            earnEnergyContainer: earn
            earnEnergyButton: earn
            spinWheelButton: spin
            cardAttachPoints: [p0.controller, p1.controller, p2.controller, p3.controller, p4.controller, p5.controller, p6.controller, p7.controller]
            inputBlocker: blocker
            animController: wheelMotion
            spinAudioClip: spinSound
        }
        AudioSource { id: spinSound; clip: "qrc:/features/arcade/presentation/WheelSpin.wav" }
        AnimationEventTrigger { id: celebrationEnd }
        Animator {
            id: wheelMotion

            AnimationClip { name: "Intro"; duration: 0.4; Keyframes { target: stage; opacity: [0, 1]; scale: [0.9, 1] } }
            AnimationClip { name: "BeginSpin"; duration: 0.2; Keyframes { target: pointer; scale: [1, 1.2, 1] } }
            AnimationClip { name: "EndSpin"; duration: 0.3; Keyframes { target: pointer; scale: [1, 1.3, 1] } }
            AnimationClip { name: "BeginRefresh"; duration: 0.4; Keyframes { target: disc; opacity: [1, 0.2] } }
            AnimationClip { name: "EndRefresh"; duration: 0.4; Keyframes { target: disc; opacity: [0.2, 1] } }
        }
        Animator {
            id: claimMotion

            AnimationClip { name: "PrizeWheel_SelectCard"; duration: 0.5; Keyframes { target: pointer; scale: [1, 1.4, 1] } }
        }
        Animator {
            id: emptyMotion

            AnimationClip { name: "Rest"; initial: true; duration: 0.1 }
            AnimationClip { name: "Shake"; trigger: "Empty"; duration: 0.4; next: "Rest"; Keyframes { target: ticketLine; offsetX: [0, -16, 16, -8, 0] } }
        }
        Animator {
            id: celebrationMotion

            AnimationClip {
                name: "Celebrate"; initial: true; duration: 1.6
                Keyframes { target: celebrationPanel; opacity: [0, 1, 1, 0]; scale: [0.6, 1.1, 1, 1] }
                onEnded: celebrationEnd.TriggerAnimation()
            }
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
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: wheel

                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - Theme.gap
                height: width

                Rectangle {
                    id: cardHalo

                    anchors { fill: disc; margins: -Theme.gap }
                    radius: width / 2
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: Theme.stroke
                    visible: false
                }
                Item {
                    id: disc

                    objectName: "WheelDisc"
                    anchors.fill: parent

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.surface; border.color: Theme.accent; border.width: Theme.stroke * 2 }
                    Repeater {
                        model: 8
                        Rectangle {
                            x: disc.width / 2 - width / 2
                            y: disc.height / 2
                            width: Theme.hairline
                            height: disc.height / 2 - Theme.gap
                            color: Theme.alpha(Theme.accent, Theme.hairlineOpacity)
                            transform: Rotation { origin.x: width / 2; origin.y: 0; angle: 22.5 + index * 45 }
                        }
                    }
                    // Slot i sits 45 × i degrees clockwise of the pointer, so that turning the disc that far
                    // the other way brings it under it. Its prize stays upright as the disc turns.
                    component Slot: AttachPointItemTemplate {
                        property int place: 0
                        readonly property real radius: disc.width / 2 - width / 2 - Theme.gap
                        x: disc.width / 2 + radius * Math.sin(place * Math.PI / 4) - width / 2
                        y: disc.height / 2 - radius * Math.cos(place * Math.PI / 4) - height / 2
                        rotation: -disc.rotation
                        prizeImages: [Icons.gem, Icons.coin, Icons.store, Icons.ticket, Icons.avatar, Icons.gift, Icons.crown]
                    }
                    Slot { id: p0; place: 0 }
                    Slot { id: p1; place: 1 }
                    Slot { id: p2; place: 2 }
                    Slot { id: p3; place: 3 }
                    Slot { id: p4; place: 4 }
                    Slot { id: p5; place: 5 }
                    Slot { id: p6; place: 6 }
                    Slot { id: p7; place: 7 }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 160; height: 160; radius: 80
                        color: Theme.accent
                        Icon { anchors.centerIn: parent; source: Icons.wheel; size: Theme.iconHuge; color: Theme.white }
                    }
                }
                Icon {
                    id: pointer

                    objectName: "WheelPointer"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -Theme.gapLarge }
                    source: Icons.chevronDown
                    size: Theme.iconHuge
                    color: Theme.gold
                }
            }
        }

        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall
            CaptionLabel { term: "Arcade/COST"; color: Theme.textSecondary }
            IconLabel { id: costLine; icon: Icons.ticket; iconColor: Theme.accent; textStyle: Theme.bodyStrong }
        }
        PrimaryButton { id: spin; objectName: "Spin"; term: "Arcade/SPIN"; icon: Icons.wheel; Layout.fillWidth: true }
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
