import QtQuick
import Vexlin

// The name of the card's parallel, in its colour.
Item {
    anchors.fill: parent
    DisplayableItemParallelLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge }]
        nameText: [name]
        graphics: [dot]
    }
    LayerPill {
        id: badge
        objectName: "ParallelBadge"
        attachKey: "bottom_left"
        priority: 0
        RawImage { id: dot; width: 28; height: 28; radius: 14 }
        Label { id: name; objectName: "ParallelName"; textStyle: Theme.captionStrong; singleLine: true }
    }
}
