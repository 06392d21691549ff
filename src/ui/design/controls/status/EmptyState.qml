import QtQuick
import Vexlin

// Says why a list has nothing to show, in the middle of its parent. Its children, such as a button, go below.
VStack {
    property alias icon: tile.icon
    property alias color: tile.color
    property alias term: title.term
    property alias text: title.text
    property alias detailTerm: second.term
    property alias detail: second.text
    readonly property alias label: title
    readonly property alias detailLabel: second

    anchors.centerIn: parent
    width: 840

    Item {
        height: tile.size + Theme.gap

        IconTile {
            id: tile

            anchors.horizontalCenter: parent.horizontalCenter
            size: 240
            round: true
            icon: Icons.inbox

            Glow { z: -1; size: 600; color: Theme.alpha(tile.color, Theme.pressedOpacity) }
        }
    }
    HeadingLabel { id: title; term: "Design/EMPTY_TITLE"; centered: true }
    Label { id: second; color: Theme.textSecondary; centered: true; bottomPadding: Theme.gap; visible: text !== "" }
}
