import QtQuick
import Vexlin

// How a screen's container comes in and goes: each clip says when it is halfway and when it has ended.
Animator {
    id: animator

    required property AnimationEventTrigger relay

    AnimationClip { name: "In_Forward"; duration: 0.3; offsetX: [360, 0]; opacity: [0, 1]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "Out_Forward"; duration: 0.25; offsetX: [0, -240]; opacity: [1, 0]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "In_Back"; duration: 0.3; offsetX: [-240, 0]; opacity: [0, 1]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "Out_Back"; duration: 0.25; offsetX: [0, 360]; opacity: [1, 0]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "In_Clear"; duration: 0.25; offsetX: 0; scale: 1; opacity: [0, 1]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "Out_Clear"; duration: 0.2; opacity: [1, 0]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "In_Scale"; duration: 0.35; offsetX: 0; scale: [0.92, 1]; opacity: [0, 1]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
    AnimationClip { name: "Out_Scale"; duration: 0.25; scale: [1, 0.92]; opacity: [1, 0]
        AnimationEvent { at: 0.5; onReached: animator.relay.TriggerEvent("In_The_Middle") }
        onEnded: animator.relay.TriggerAnimation() }
}
