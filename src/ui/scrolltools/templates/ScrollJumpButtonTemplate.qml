import QtQuick
import Vexlin

// A round button that rises at the bottom of a list once it has been scrolled far, and takes the user back to
// the top. Give it `scrollView`; its `JumpClicked` is the owner's to answer.
Item {
    id: jumpRoot

    property alias scrollView: jump.scrollView
    readonly property alias jump: jump

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    opacity: 0

    ScrollJumpButton { id: jump; animator: look; button: face }

    Animator {
        id: look

        property bool visible: false

        keepStateOnDisable: true

        AnimationClip {
            name: "Show"
            when: look.visible
            duration: 0.2
            opacity: 1
            offsetY: [Theme.gapLarge, 0]
            Keyframes { target: face; visible: true }
        }
        AnimationClip {
            name: "Hide"
            when: !look.visible
            duration: 0.2
            opacity: 0
            offsetY: Theme.gapLarge
        }
    }

    IconButton {
        id: face

        anchors.fill: parent
        // Hidden, it lets taps through to the list.
        enabled: look.visible
        icon: Icons.arrowUp
        filled: true
        term: "Scroll/BACK_TO_TOP"
    }
}
