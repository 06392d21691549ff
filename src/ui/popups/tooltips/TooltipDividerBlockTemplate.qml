import QtQuick
import Vexlin

// A line between the parts of a tooltip.
Item {
    objectName: "TooltipDivider"
    height: Theme.gap

    TooltipDividerBlock { displayRoot: line }
    Divider { id: line; anchors.verticalCenter: parent.verticalCenter; width: parent.width }
}
