import QtQuick
import Vexlin

// The count of waiting things beside a title or on a tab; it hides itself at zero.
Item {
    id: badge

    // Filled in by whoever shows the badge.
    readonly property alias rooster: rooster
    // The width that the count takes while it shows, wider than the badge for a count of several digits.
    readonly property real shownWidth: pip.visible ? pip.width : 0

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
