import QtQuick
import QtQuick.Layouts
import Vexlin

// One entry of a menu: an icon and a label.
Item {
    objectName: "MenuEntry"
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    PopupIconButton { button: row; text: row.label; icon: row.image }

    ListRow {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        chevron: false
        padding: Theme.gap
        opacity: usable ? 1 : Theme.disabledOpacity
    }
}
