import QtQuick
import QtQuick.Layouts
import Vexlin

// One app of the share shelf: its sign over its name.
DesignButton {
    id: control

    property alias icon: tile.icon

    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall
        childAlignment: Qt.AlignHCenter | Qt.AlignTop
        opacity: control.pressed ? Theme.pressedOpacity : 1

        IconTile { id: tile; round: true; size: Theme.touchTarget }
        CaptionLabel { text: control.text; centered: true; singleLine: true }
    }
}
