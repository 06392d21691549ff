import QtQuick
import Vexlin

// A column with the page's margins that fills its parent and scrolls.
ScrollRect {
    default property alias items: column.data
    property alias spacing: column.spacing
    property alias padding: column.padding
    readonly property alias column: column

    anchors.fill: parent
    content: column
    data: VStack { id: column; padding: Theme.margin; spacing: Theme.gapMedium }
}
