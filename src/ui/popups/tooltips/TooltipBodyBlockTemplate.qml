import QtQuick
import Vexlin

// A paragraph of a tooltip.
Label {
    id: label

    objectName: "TooltipBody"
    color: Theme.textSecondary

    TooltipTextBlock { text: label }
}
