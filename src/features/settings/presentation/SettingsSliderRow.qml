import QtQuick
import QtQuick.Layouts
import Vexlin

// A settings row with a slider between `minValue` and `maxValue`. Its children are the row's item.
Item {
    id: rowObject

    property alias term: control.term
    property real minValue: 0.5
    property real maxValue: 1.5

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true

    AppSettingSlider { slider: control; minValue: rowObject.minValue; maxValue: rowObject.maxValue }
    DesignSlider {
        id: control

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.padding; rightMargin: Theme.padding }
    }
}
