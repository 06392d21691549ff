import QtQuick
import QtQuick.Layouts
import Vexlin

// A slider row of the older settings screen, under its title. Its children are the row's item.
Item {
    id: rowObject

    property alias term: label.term
    property alias minValue: track.minValue
    property alias maxValue: track.maxValue

    objectName: term
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true

    AppSettingSliderObsolete { slider: track }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: -Theme.gapSmall

        Label { id: label; singleLine: true; Layout.fillWidth: true }
        ValueSlider { id: track; term: label.term; minValue: 0.5; maxValue: 1.5; Layout.fillWidth: true }
    }
}
