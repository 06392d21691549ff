import QtQuick
import Vexlin

// The title line of a tooltip.
HeadingLabel {
    id: label

    objectName: "TooltipTitle"

    TooltipTextBlock { text: label }
}
