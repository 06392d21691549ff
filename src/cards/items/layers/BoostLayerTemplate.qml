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
        // Among the marks of the top left corner, which shrink with a small card: along the bottom it would
        // hide the player's name, and overflow a lineup slot's card.
        attachKey: "top_left"
        priority: 20
        Icon { id: heat; objectName: "HeatBadge"; source: Icons.fire; size: 40; tint: Theme.warning; visible: false }
        Icon { source: Icons.bolt; size: 40; tint: Theme.gold }
        Label { id: boost; objectName: "Boost"; textStyle: Theme.bodyStrong }
    }
}
