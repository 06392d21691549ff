import QtQuick
import Vexlin

// One large card of a reveal. It waits out of sight while it loads, then turns onto the stage from behind
// with a chime, plays its reveal effect, idles until the user goes on, and slides away to the left.
SpaceObject {
    id: slot

    property Camera sceneCamera
    property Camera rayCamera
    property MaskedPhysicsRaycaster raycaster
    // Hidden as the card leaves; the reveal shows it again for the next new card.
    property Item newMark

    objectName: "RevealCard"

    CollectibleRedemptionSlotSequence {
        meshAttach: attach
        celebrationFxActions: [effect]
        shownTrigger: shown
        showAction: showing
        hideAction: leaving
        sceneCamera: slot.sceneCamera
        raycastCamera: slot.rayCamera
        maskedRaycaster: slot.raycaster
    }
    // Rings as the card lands, if the user has sound effects on; it is hidden again as the card leaves, so
    // that a card shown again rings again.
    SpaceObject {
        id: chime
        objectName: "RevealChime"
        visible: false
        AudioTrigger { audioClip: "qrc:/ui/effects/sounds/reveal_chime.wav"; autoPlay: AudioTrigger.OnEnable }
    }
    SpaceObject {
        id: pivot

        SpaceObject { id: attach; objectName: "CardAttach" }
    }

    SequenceActionChain {
        id: showing
        actions: [arrive, shown, ring, effect, hold]
    }
    SequenceActionAnimation { id: arrive; animator: motion; animationName: "Arrive" }
    SequenceActionTrigger { id: shown }
    SequenceActionObjectVisibility { id: ring; invertOnAwake: false; objects: [chime] }
    SequenceActionCelebrationFX { id: effect }
    SequenceAction { id: hold; waitOnComplete: true }
    SequenceActionGroup {
        id: leaving
        actions: [
            SequenceActionObjectVisibility { show: false; invertOnAwake: false; objects: slot.newMark ? [slot.newMark] : [] },
            SequenceActionObjectVisibility { show: false; invertOnAwake: false; objects: [chime] },
            SequenceActionAnimation { animator: motion; animationName: "Leave" }
        ]
    }
    Animator {
        id: motion

        AnimationClip {
            name: "Arrive"
            duration: 0.8
            Keyframes { target: pivot; property: "localPosition"; values: [Qt.vector3d(0, -1.2, 5), Qt.vector3d(0, 0.2, -0.4), Qt.vector3d(0, 0, 0)] }
            Keyframes { target: pivot; property: "localEulerAngles"; values: [Qt.vector3d(-20, 180, 0), Qt.vector3d(0, 20, 0), Qt.vector3d(0, 0, 0)] }
        }
        AnimationClip {
            name: "Leave"
            duration: 0.45
            Keyframes { target: pivot; property: "localPosition"; values: [Qt.vector3d(0, 0, 0), Qt.vector3d(-7, 0.6, 2)] }
            Keyframes { target: pivot; property: "localEulerAngles"; values: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, -35, -12)] }
        }
    }
}
