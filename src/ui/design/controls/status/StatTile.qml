import QtQuick
import QtQuick.Layouts
import Vexlin

// A number over its name. Tiles in a row share its width.
Panel {
    property alias term: name.term
    property alias value: number.text
    readonly property alias label: name
    readonly property alias valueLabel: number

    padding: Theme.gap + Theme.gapTiny
    spacing: Theme.gapTiny
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    TitleLabel { id: number; centered: true; singleLine: true; autoSize: true }
    CaptionLabel { id: name; centered: true; singleLine: true; autoSize: true }
}
