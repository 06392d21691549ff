import QtQuick
import QtQuick.Layouts
import Vexlin

// One fact of a card's info page: its name over its value.
ColumnLayout {
    property alias term: name.term
    readonly property alias value: valueLabel

    spacing: Theme.gapTiny

    OverlineLabel { id: name; Layout.fillWidth: true; color: Theme.textMuted; singleLine: true }
    Label { id: valueLabel; Layout.fillWidth: true; textStyle: Theme.bodyStrong; richText: false; text: "-" }
}
