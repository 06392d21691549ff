import QtQuick
import Vexlin

// The upgrade badge of an upgradable card, shown on its slab.
Item {
    anchors.fill: parent
    DisplayableItemUpgradeLayer { widgetGroups: [CollectibleLayerWidgetGroup { widget: badge; configurations: [1] }] }
    LayerPill {
        id: badge
        objectName: "UpgradeBadge"
        attachKey: "bottom_left"
        priority: 5
        fill: Theme.alpha(Theme.accent, 0.9)
        Icon { source: Icons.upgrade; size: 40; tint: Theme.textOnAccent }
        Label { term: "Items/UPGRADABLE"; textStyle: Theme.captionStrong; color: Theme.textOnAccent }
    }
}
