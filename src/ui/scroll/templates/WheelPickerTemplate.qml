import QtQuick
import Vexlin

// A drum of rows, the chosen one in the middle between two lines; flick it to spin. Give `view` its
// `cellTemplate` for other rows.
Item {
    id: wheel

    readonly property alias view: drum

    implicitWidth: 600
    implicitHeight: Theme.rowHeight * 5
    clip: true

    WheelPickerScrollView {
        id: drum
        anchors.fill: parent
        outsideCellCount: 3
        useInertia: true
        inertiaRate: 0.92
        snapTime: 0.15
        cellTemplate: WheelPickerCellTemplate { viewport: drum }
    }
    Rectangle { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.rowHeight / 2 } height: Theme.hairline; color: Theme.outline }
    Rectangle { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.rowHeight / 2 } height: Theme.hairline; color: Theme.outline }
}
