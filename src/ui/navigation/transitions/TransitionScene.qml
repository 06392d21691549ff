import QtQuick
import Vexlin

// The full-screen transitions that cover a change of scene. One is picked at random each time; both cover the screen
// in the same time, which the launch waits for before home shows.
Canvas {
    objectName: "TransitionCanvas"
    sortOrder: 750

    TransitionManager { transitions: [curtain, rise] }

    // The screen fades to the backdrop with the edition's logo, which breathes until the new screen is ready.
    Item {
        objectName: "Curtain"
        anchors.fill: parent

        TransitionAnimation {
            id: curtain

            transitionInSoundEffect: "qrc:/ui/navigation/transitions/sounds/transition_in.wav"
            transitionOutSoundEffect: "qrc:/ui/navigation/transitions/sounds/transition_out.wav"
        }
        Animator {
            AnimationClip { name: "Idle"; initial: true; duration: 0; target: curtainArt; visible: false; opacity: 0 }
            AnimationClip {
                name: "Cover"; trigger: "Start"; duration: 0.15; next: "TransitionLoop"; target: curtainArt; visible: true; opacity: [0, 1]
                Keyframes { target: curtainLogo; scale: [0.9, 1] }
                AnimationEvent { at: 0; onReached: curtain.PlayTransitionInSound() }
            }
            AnimationClip {
                name: "TransitionLoop"; duration: 1.6; loop: true; target: curtainArt; visible: true; opacity: 1
                Keyframes { target: curtainLogo; opacity: [1, 0.55, 1]; ease: Ease.SineInOut }
            }
            AnimationClip {
                name: "Uncover"; trigger: "EndLoop"; from: ["TransitionLoop"]
                duration: 0.26; next: "Idle"; target: curtainArt; opacity: [1, 0]
                Keyframes { target: curtainLogo; scale: [1, 1.08] }
                AnimationEvent { at: 0; onReached: curtain.PlayTransitionOutSound() }
            }
        }

        Item {
            id: curtainArt

            objectName: "Art"
            anchors.fill: parent
            visible: false
            opacity: 0

            Backdrop {}
            Logo { id: curtainLogo; anchors.centerIn: parent; size: 360 }
        }
    }

    // A panel of the accent's ground rises over the screen and leaves upwards.
    Item {
        id: riseItem

        objectName: "Rise"
        anchors.fill: parent
        clip: true

        TransitionAnimation {
            id: rise

            transitionInSoundEffect: "qrc:/ui/navigation/transitions/sounds/transition_in.wav"
            transitionOutSoundEffect: "qrc:/ui/navigation/transitions/sounds/transition_out.wav"
        }
        Animator {
            AnimationClip { name: "Idle"; initial: true; duration: 0; target: risePanel; visible: false; offsetY: riseItem.height }
            AnimationClip {
                name: "Cover"; trigger: "Start"; duration: 0.15; next: "TransitionLoop"
                target: risePanel; visible: true; offsetY: [riseItem.height, 0]; ease: Ease.QuadraticOut
                AnimationEvent { at: 0; onReached: rise.PlayTransitionInSound() }
            }
            AnimationClip {
                name: "TransitionLoop"; duration: 1.2; loop: true; target: risePanel; visible: true; offsetY: 0
                Keyframes { target: riseSpinner; opacity: [0.6, 1, 0.6]; ease: Ease.SineInOut }
            }
            AnimationClip {
                name: "Uncover"; trigger: "EndLoop"; from: ["TransitionLoop"]
                duration: 0.3; next: "Idle"; target: risePanel; offsetY: [0, -riseItem.height]; ease: Ease.QuadraticIn
                AnimationEvent { at: 0; onReached: rise.PlayTransitionOutSound() }
            }
        }

        Item {
            id: risePanel

            objectName: "Art"
            visible: false
            width: parent.width
            height: parent.height

            Backdrop {}
            Rectangle { anchors.fill: parent; color: Theme.accentSoft }
            Spinner { id: riseSpinner; anchors.centerIn: parent; size: 144 }
        }
    }
}
