import QtQuick
import QtQuick.Layouts
import Vexlin

// One side of a listed trade: a caption and its cards, small and side by side.
VStack {
    id: strip

    readonly property alias controller: controller

    spacing: Theme.gapTiny

    CollectiblePanel { id: controller; collectibleAttach: row; titleText: title }
    OverlineLabel { id: title; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    Item {
        clip: true
        implicitHeight: 512 * 0.4
        Layout.fillWidth: true

        HorizontalLayoutGroup { id: row; spacing: Theme.gap; height: 512; scale: 0.4; transformOrigin: Item.TopLeft }
    }
}
