import QtQuick
import Vexlin

// A bar graph of points won and lost, around a zero line that moves so that the whole range fits.
Item {
    id: graph

    readonly property alias controller: controller

    implicitWidth: 1029
    implicitHeight: 420

    DynamicGraph { id: controller; graphWindow: window; xAxis: axis; barParent: bars; barTemplate: GraphBarTemplate {} }

    Item { id: window; anchors { fill: parent; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall } }
    Rectangle { id: axis; anchors { left: parent.left; right: parent.right } height: Theme.stroke; radius: height / 2; color: Theme.outlineStrong }
    // The bars come last value first, so the row reads from the right.
    Row { id: bars; anchors.fill: window; spacing: Theme.gap; layoutDirection: Qt.RightToLeft }
}
