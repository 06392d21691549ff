import QtQuick
import Vexlin

// A row of a wheel picker. Give it `viewport` (the drum) and its words through `label`.
WheelPickerCell {
    id: cell

    readonly property alias label: words

    text: words
    width: 600
    height: Theme.rowHeight

    Label {
        id: words
        anchors.centerIn: parent
        textStyle: Theme.heading
        singleLine: true
    }
}
