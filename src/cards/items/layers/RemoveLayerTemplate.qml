import QtQuick
import Vexlin

// A button that takes the item off a list: large on a full view, small on a thumbnail.
Item {
    anchors.fill: parent
    DisplayableItemRemoveLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: corner }]
        removeButtonNormal: normal
        removeButtonThumb: thumb
    }
    Item {
        id: corner
        width: Theme.touchTarget
        height: Theme.touchTarget
        OrderedAttachPanelWidget { key: "top_right"; priority: 100 }
        IconButton { id: normal; objectName: "RemoveNormal"; anchors.centerIn: parent; icon: Icons.close; term: "Items/REMOVE"; filled: true }
        IconButton { id: thumb; objectName: "RemoveThumb"; anchors.centerIn: parent; icon: Icons.close; iconSize: 36; term: "Items/REMOVE"; filled: true; width: 88; height: 88 }
    }
}
