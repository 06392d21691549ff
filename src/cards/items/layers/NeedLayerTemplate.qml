import QtQuick
import Vexlin

// Marks an item the user does not own yet.
Item {
    anchors.fill: parent
    DisplayableItemLayer { widgetGroups: [CollectibleLayerWidgetGroup { widget: mark }] }
    Item {
        id: mark
        objectName: "NeedMark"
        width: tag.width
        height: 60
        OrderedAttachPanelWidget { key: "top_left"; priority: 5 }
        StatusTag { id: tag; term: "Items/NEED_IT"; color: Theme.accent; filled: true }
    }
}
