import QtQuick
import Vexlin

// The count of one activity on a tab or a button: hidden at none, "3+" beyond three.
Item {
    id: holder

    property alias roosterType: rooster.roosterType
    readonly property alias rooster: rooster
    readonly property alias pill: pill

    implicitWidth: pill.width
    implicitHeight: pill.height

    CachedActivityRooster { id: rooster; roosterItem: pill }

    RoosterBadge { id: pill }
}
