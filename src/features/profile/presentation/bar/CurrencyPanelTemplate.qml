import QtQuick
import QtQuick.Layouts
import Vexlin

// One counter of the profile bar: the currency's icon and amount on a pill, with a plus while it can be tapped,
// and the rise it celebrates floating up from it.
Item {
    id: root

    property alias panel: logic
    property alias icon: symbol.source
    property alias iconColor: symbol.color
    property string term

    implicitWidth: pill.implicitWidth
    implicitHeight: Theme.touchTarget

    UserProfileCurrencyPanel { id: logic; button: tap; text: amount; celebration: burst; showOnInteractable: plus }

    Rectangle {
        id: pill

        anchors.fill: parent
        implicitWidth: content.implicitWidth + 2 * Theme.gap
        radius: height / 2
        color: Theme.control

        HStack {
            id: content

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon { id: symbol; size: Theme.iconMedium }
            Label { id: amount; objectName: root.objectName + "Amount"; textStyle: Theme.bodyStrong; singleLine: true }
            Icon { id: plus; source: Icons.add; color: Theme.accent; size: Theme.iconSmall }
        }
    }
    DesignButton { id: tap; anchors.fill: parent; term: root.term }
    Label {
        id: burstText

        objectName: root.objectName + "Gain"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gapSmall }
        textStyle: Theme.bodyStrong
        color: iconColor
        opacity: 0

        ProfileCelebration { id: burst; animator: burstAnimator; textField: burstText }
        Animator {
            id: burstAnimator

            AnimationClip {
                name: "Play"; trigger: "play"; duration: 1.2; next: "Rest"
                Keyframes { target: burstText; opacity: [0, 1, 1, 0]; times: [0, 0.15, 0.7, 1]; offsetY: [0, -40] }
                onEnded: burst.AnimationComplete()
            }
            AnimationClip { name: "Rest"; initial: true; opacity: 0 }
        }
    }
}
