import QtQuick
import QtQuick.Layouts
import Vexlin

// A figure of a profile that opens something: a number over its name.
PanelButton {
    property alias term: name.term
    readonly property alias valueLabel: number
    readonly property alias nameLabel: name

    padding: Theme.gap
    spacing: Theme.gapTiny
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    TitleLabel { id: number; centered: true; singleLine: true; autoSize: true; text: "-"; Layout.fillWidth: true }
    CaptionLabel { id: name; centered: true; singleLine: true; autoSize: true; Layout.fillWidth: true }
}
