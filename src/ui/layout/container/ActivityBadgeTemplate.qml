import QtQuick
import Vexlin

// The count of waiting things beside a title or on a tab; it hides itself at zero.
Item {
    id: badge

    // Filled in by whoever shows the badge.
    readonly property alias rooster: rooster

    implicitWidth: Theme.iconMedium
    implicitHeight: Theme.iconMedium

    CachedActivityRooster { id: rooster; roosterItem: pip }

    Rectangle {
        id: pip

        anchors.centerIn: parent
        width: Math.max(parent.height, count.implicitWidth + Theme.gapSmall * 2)
        height: parent.height
        radius: height / 2
        color: Theme.danger

        RoosterItem { numberText: count }
        Label { id: count; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
    }
}
