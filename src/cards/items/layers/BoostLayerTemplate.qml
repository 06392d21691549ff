import QtQuick
import Vexlin

// The boost multiplier, with the flame of its heat tier.
Item {
    anchors.fill: parent
    DisplayableItemBoostLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge }]
        boostText: boost
        heatRooster: heat
        heatColorImages: [heat]
    }
    LayerPill {
        id: badge
        attachKey: "bottom_right"
        priority: 10
        Icon { id: heat; objectName: "HeatBadge"; source: Icons.fire; size: 40; tint: Theme.warning; visible: false }
        Icon { source: Icons.bolt; size: 40; tint: Theme.gold }
        Label { id: boost; objectName: "Boost"; textStyle: Theme.bodyStrong }
    }
}
