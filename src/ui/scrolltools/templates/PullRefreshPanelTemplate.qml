import QtQuick
import QtQuick.Layouts
import Vexlin

// Lies over the top of a list. As the list is pulled down it fills a ring; once the pull is deep enough the
// arrow turns and it asks to be let go, and letting go refreshes the list. Give it `scrollRect`.
Item {
    id: panelRoot

    property alias scrollRect: panel.scrollRect
    property alias scrollJumpButton: panel.scrollJumpButton
    property alias refreshType: panel.refreshType
    readonly property alias panel: panel

    implicitWidth: 1125
    implicitHeight: 300
    enabled: false

    PullRefreshPanel {
        id: panel

        pullWindow: panelRoot
        pullBuffer: Qt.vector2d(Theme.gapLarge, Theme.gapLarge)
        meterRoot: pulling
        meter: ring
        activatedRoot: armed
        activatedAnimator: pop
    }

    Item {
        id: pulling

        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: width
            radius: width / 2
            color: Theme.raised
        }
        Image {
            id: ring

            anchors.centerIn: parent
            width: Theme.touchTarget - Theme.gap
            height: width
            source: Theme.spinnerImage
            color: Theme.accent
            fillMethod: Image.Clockwise
            fillAmount: 0
        }
        Icon {
            anchors.centerIn: parent
            source: Icons.arrowDown
            size: Theme.iconMedium
            color: Theme.textSecondary
            rotation: ring.fillAmount * 180
        }
    }

    Item {
        id: armed

        anchors.fill: parent
        visible: false

        VStack {
            id: ready

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                radius: width / 2
                color: Theme.accent

                Icon { anchors.centerIn: parent; source: Icons.refresh; size: Theme.iconMedium; color: Theme.textOnAccent }
            }
            CaptionLabel { term: "Scroll/RELEASE_TO_REFRESH"; centered: true; color: Theme.textSecondary }
        }

        Animator {
            id: pop

            AnimationClip { name: "Play"; duration: 0.3; Keyframes { target: ready; scale: [0.6, 1.1, 1]; opacity: [0, 1] } }
        }
    }
}
