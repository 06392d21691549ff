import QtQuick
import QtQuick.Layouts
import Vexlin

// A debug-menu row: a name, a slider and the value it picks.
ColumnLayout {
    id: row

    property alias term: name.term
    property alias from: slider.minValue
    property alias to: slider.maxValue
    property alias value: slider.value
    property alias valueFormat: option.valueFormat
    readonly property alias option: option

    spacing: Theme.gapTiny

    DebugOption_Slider { id: option; slider: slider; valueText: shown }

    RowLayout {
        Layout.fillWidth: true

        Label { id: name; singleLine: true; Layout.fillWidth: true }
        Label { id: shown; singleLine: true; color: Theme.textSecondary; textStyle: Theme.captionStrong }
    }
    ValueSlider { id: slider; term: row.term; Layout.fillWidth: true }
}
