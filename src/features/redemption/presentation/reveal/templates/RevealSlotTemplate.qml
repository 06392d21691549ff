import QtQuick
import Vexlin

// One card of the reveal's strip: face down until the card has been on stage, then the small card. The card
// on stage is ringed in gold, with a button below it that opens it in inspect mode (or interact mode, for a
// card with layers that answer touch).
AutoScrollCell {
    id: cell

    width: 180
    height: 250 + Theme.gapSmall + Theme.touchTarget
    // Cells hang from the top of the strip.
    transformOrigin: Item.TopLeft

    CollectibleRedemptionSlot {
        unviewedRoot: faceDown
        selectedRoot: selection
        button: tap
        thumbnailAttach: thumbnail
        inspectRoot: inspect
        inspectButton: inspect
        interactRoot: interact
        interactButton: interact
        interactAnimator: pulse
        interactTrigger: "Pulse"
        interactImmediateTrigger: "Pulse"
    }

    Item {
        id: face

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 250
    }
    Rectangle {
        id: faceDown

        objectName: "FaceDown"
        anchors.fill: face
        radius: Theme.radiusSmall
        color: Theme.surface
        border { color: Theme.outline; width: Theme.hairline }

        Icon { anchors.centerIn: parent; source: Icons.pack; size: Theme.iconHuge; color: Theme.textMuted }
    }
    Item { id: thumbnail; objectName: "Thumbnail"; anchors.fill: face; visible: false }
    Button {
        id: tap

        objectName: "SlotButton"
        anchors.fill: face
        visible: false
        transition: Selectable.None
        Accessible.role: Accessible.Button
        Accessible.name: Loc.get("Redemption/SHOW_CARD")
    }
    Item {
        id: selection

        objectName: "Selected"
        anchors.fill: parent
        visible: false

        Rectangle {
            objectName: "SelectedRing"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: -Theme.stroke }
            height: face.height + Theme.stroke * 2
            radius: Theme.radiusSmall + Theme.stroke
            color: "transparent"
            border { color: Theme.gold; width: Theme.stroke }
        }
        // Only the card on stage can be opened in inspect mode.
        IconButton {
            id: inspect

            objectName: "Inspect"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Theme.touchTarget
            height: Theme.touchTarget
            icon: Icons.zoomIn
            filled: true
            term: "Redemption/INSPECT"
        }
        IconButton {
            id: interact

            objectName: "Interact"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Theme.touchTarget
            height: Theme.touchTarget
            visible: false
            icon: Icons.touch
            iconColor: Theme.gold
            filled: true
            term: "Redemption/INTERACT"
        }
        Animator {
            id: pulse

            AnimationClip { name: "Pulse"; target: interact; duration: 0.6; scale: [1, 1.18, 1] }
        }
    }
}
