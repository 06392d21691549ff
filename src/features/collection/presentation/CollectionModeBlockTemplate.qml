import QtQuick
import QtQuick.Layouts
import Vexlin

// The header modes of the collection side by side, one of them on.
FlatBox {
    id: block

    readonly property alias controller: controller

    implicitHeight: Theme.touchTarget + 2 * Theme.gapTiny
    radius: height / 2
    color: Theme.surface

    ToggleBlock {
        id: controller

        toggleGroup: group
        toggleTemplate: CollectionModeToggleTemplate {}
        toggleParent: options
    }
    ToggleGroup { id: group; allowSwitchOff: false }

    RowLayout {
        id: options

        anchors { fill: parent; margins: Theme.gapTiny }
        spacing: Theme.gapTiny
    }
}
