import QtQuick
import Vexlin

// A carousel of framed cells with pips under it, which turn into a handle when there are many items. Give it
// `cellTemplate` if its cells should show more.
Item {
    id: carouselRoot

    readonly property alias view: carousel
    readonly property alias pips: pipBar

    implicitHeight: carousel.height + pipBar.height + Theme.gap

    SnapScrollView {
        id: carousel

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 900
        spacing: Theme.gap
        cellTemplate: SnapScrollCellTemplate {}
        scrollbar: pipBar.bar
        autoHideScrollbar: true
    }

    AdaptiveNotchedScrollbarTemplate {
        id: pipBar

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }
}
