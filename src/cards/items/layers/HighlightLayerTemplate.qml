import QtQuick
import Vexlin

// A glowing outline over the whole item.
Item {
    anchors.fill: parent
    DisplayableItemHighlightLayer { widgetGroups: [CollectibleLayerWidgetGroup { widget: outline }] }
    Rectangle {
        id: outline
        objectName: "Highlight"
        color: "transparent"
        border.color: Theme.accentLight
        border.width: 10
        radius: Theme.radius
        OrderedAttachPanelWidget { key: "fill" }
    }
}
