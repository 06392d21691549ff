import QtQuick
import Vexlin

// A strip of tab buttons that scrolls sideways when they do not fit. Code adds them with
// `TabBarController.AddButton`.
ScrollRect {
    id: strip

    readonly property alias controller: controller
    // The room before the first button and after the last. A strip that runs to the screen's edges with the page's
    // margin here lets the buttons pass under the edge as they scroll, so that a button cut there shows the row
    // goes on.
    property real inset: 0

    implicitWidth: 1029
    implicitHeight: Theme.compactHeight
    horizontal: true
    vertical: false

    HorizontalLayoutGroup { id: buttons; spacing: Theme.gapSmall; leftPadding: strip.inset; rightPadding: strip.inset }

    TabBarController { id: controller; scrollRect: strip; content: buttons; defaultButton: TabItemTemplate {} }
}
