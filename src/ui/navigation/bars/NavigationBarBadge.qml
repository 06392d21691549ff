import QtQuick
import Vexlin

// The count of what waits in the features behind a button of the bar's panel, at the top right of its icon, so
// that the panel shows where the count on its own button comes from. It hides itself at none.
Item {
    property alias types: pip.types

    anchors { top: parent.top; topMargin: Theme.gapTiny; left: parent.horizontalCenter; leftMargin: Theme.gapSmall }
    width: pill.width
    height: pill.height

    ActivityPip { id: pip; roosterItem: pill }
    RoosterBadge { id: pill; height: Theme.iconMedium; number.objectName: "MorePanelCount" }
}
