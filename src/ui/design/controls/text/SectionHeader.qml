import QtQuick
import QtQuick.Layouts
import Vexlin

// A heading across the page. Its children, such as a "See all" button, go to the right.
HStack {
    property alias term: heading.term
    property alias text: heading.text
    readonly property alias label: heading

    height: Theme.touchTarget

    HeadingLabel { id: heading; singleLine: true; Layout.fillWidth: true }
}
