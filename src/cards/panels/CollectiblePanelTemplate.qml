import QtQuick
import QtQuick.Layouts
import Vexlin

// A titled row of small cards; a tap on one opens it.
Panel {
    id: panel

    readonly property alias controller: controller

    CollectiblePanel { id: controller; collectibleAttach: row; titleText: title }
    HeadingLabel { id: title; Layout.fillWidth: true; singleLine: true }
    ScrollRect {
        Layout.fillWidth: true
        Layout.preferredHeight: 512
        horizontal: true
        vertical: false
        HorizontalLayoutGroup { id: row; spacing: Theme.gap; height: 512 }
    }
}
