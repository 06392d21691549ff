import QtQuick
import Vexlin

// How many copies are locked away from use.
Item {
    anchors.fill: parent
    DisplayableItemRestrictedLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge }]
        countText: count
    }
    LayerPill {
        id: badge
        attachKey: "top_right"
        priority: 20
        Icon { source: Icons.lock; size: 40; tint: Theme.warning }
        Label { id: count; objectName: "RestrictedCount"; textStyle: Theme.bodyStrong }
    }
}
