import QtQuick
import Vexlin

// Tips that take turns while the user waits, with a button for the next one.
SceneObject {
    implicitWidth: 900
    implicitHeight: Theme.rowHeight + Theme.touchTarget

    TipCycler {
        view: tip
        objectAnimator: tip
        objectAnimationTrigger: relay
        skipRoot: skip
        skipAnimator: skip
        skipButton: next
    }

    Label {
        id: tip
        objectName: "Tip"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: skip.top }
        centered: true
        verticalAlignment: Text.AlignVCenter
        color: Theme.textSecondary
        opacity: 0

        TextCyclerView { text: tip }
        AnimationEventTrigger { id: relay }
        Animator {
            keepStateOnDisable: true

            AnimationClip { name: "In"; opacity: [0, 1]; offsetY: [Theme.gap, 0]; onEnded: relay.TriggerAnimation() }
            AnimationClip { name: "Out"; opacity: 0; onEnded: relay.TriggerAnimation() }
        }
    }

    Item {
        id: skip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touchTarget
        opacity: 0

        TextButton { id: next; objectName: "NextTip"; anchors.centerIn: parent; term: "Tips/NEXT" }
        Animator {
            keepStateOnDisable: true

            AnimationClip { name: "In"; opacity: 1 }
            AnimationClip { name: "Out"; opacity: 0 }
        }
    }
}
