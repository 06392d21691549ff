import QtQuick
import Vexlin

// One place for a card: an outlined space with a plus to fill it, a lock when no card may go there, and
// the point a card hangs from once it is filled. A layout with room under its cards names their parallel
// there.
Item {
    id: slot

    property bool showsParallel: false

    implicitWidth: 368
    implicitHeight: 512

    CollectibleSlot {
        slotButton: add
        lockedRoot: locked
        collectibleAttach: attach
        parallelView: slot.showsParallel ? parallel.controller : null
    }

    Button {
        id: add
        objectName: "EmptySlot"
        anchors.fill: parent
        Accessible.name: Loc.get("Cards/ADD_TO_SLOT")

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.alpha(Theme.surface, 0.6)
            border { width: Theme.stroke; color: add.pressed ? Theme.accent : Theme.outlineStrong }
            opacity: add.usable ? 1 : Theme.disabledOpacity
        }
        IconTile { anchors.centerIn: parent; icon: Icons.add; color: Theme.accent; round: true; visible: add.usable }
    }
    SceneObject {
        id: locked
        objectName: "LockedSlot"
        anchors.fill: parent
        visible: false
        Accessible.name: Loc.get("Cards/SLOT_LOCKED")

        Icon { anchors.centerIn: parent; source: Icons.lock; size: Theme.iconHuge; tint: Theme.textMuted }
    }
    // Cards are built at their own size and shrink to the slot's.
    Item {
        id: attach
        objectName: "SlotAttach"
        width: 368
        height: 512
        scale: slot.width / 368
        transformOrigin: Item.TopLeft
    }
    ParallelViewTemplate {
        id: parallel
        objectName: "SlotParallel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: attach.top; topMargin: attach.height * attach.scale + Theme.gapSmall }
    }
}
