import QtQuick
import Vexlin

// One unlocked title: a tag and the title's words, rising into place, centred under the step's heading.
Item {
    id: slot

    width: parent ? parent.width : 900
    height: 120

    UserTitleRedemptionSlotSequence { text: title; showAction: rise }
    SequenceActionAnimation { id: rise; animator: motion; animationName: "Show" }
    Animator {
        id: motion

        AnimationClip { name: "Show"; target: row; duration: 0.3; opacity: [0, 1]; offsetY: [Theme.gap, 0] }
    }

    Row {
        id: row

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
        opacity: 0

        Icon { anchors.verticalCenter: parent.verticalCenter; source: Icons.tag; size: Theme.iconMedium; color: Theme.gold }
        HeadingLabel { id: title; objectName: "UserTitle"; width: Math.min(implicitWidth, slot.width - 2 * Theme.padding - Theme.iconMedium - Theme.gap); singleLine: true; richText: false }
    }
}
