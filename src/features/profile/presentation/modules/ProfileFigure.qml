import QtQuick
import QtQuick.Layouts
import Vexlin

// A figure of a profile that opens something: a number over its name. A name too long for one line takes two,
// a single word too long for its line shrinks, and the figures of a row grow to the tallest.
PanelButton {
    property alias term: name.term
    readonly property alias valueLabel: number
    readonly property alias nameLabel: name

    padding: Theme.gap
    spacing: Theme.gapTiny
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    TitleLabel { id: number; centered: true; singleLine: true; autoSize: true; text: "-"; Layout.fillWidth: true }
    CaptionLabel { id: name; centered: true; maximumLineCount: 2; autoSize: true; elide: Text.ElideRight; Layout.fillWidth: true }
}
