import QtQuick
import QtQuick.Layouts
import Vexlin

// The inside of a row: an optional icon, a title over an optional detail, and then its children.
HStack {
    id: row

    property alias icon: tile.icon
    property alias iconColor: tile.color
    property alias text: title.text
    property alias detail: second.text
    property bool pressed: false
    readonly property alias label: title
    readonly property alias detailLabel: second
    readonly property alias image: tile.image
    readonly property real rowHeight: Math.max(Theme.rowHeight, implicitHeight)

    anchors.fill: parent
    spacing: Theme.gapMedium
    padding: Theme.padding
    topPadding: Theme.gap + Theme.gapTiny
    bottomPadding: Theme.gap + Theme.gapTiny

    PressTint { pressed: row.pressed; radius: Theme.radius; anchors.margins: Theme.gapSmall }
    IconTile { id: tile; size: Theme.compactHeight; visible: image.hasTexture }
    VStack {
        spacing: Theme.gapTiny
        Layout.fillWidth: true

        // A title too long for the row takes a second line rather than losing its end.
        Label { id: title; textStyle: Theme.bodyStrong; maximumLineCount: 2; elide: Text.ElideRight; Accessible.ignored: true }
        CaptionLabel { id: second; visible: text !== ""; Accessible.ignored: true }
    }
}
