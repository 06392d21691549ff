import QtQuick
import Vexlin

// How many copies are owned, on the owner's colour.
Item {
    anchors.fill: parent
    DisplayableItemCountLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge }]
        countText: count
        countBackground: background
        myCountBackgroundColor: Theme.accent
        otherUserCountBackgroundColor: Theme.raised
    }
    LayerPill {
        id: badge
        attachKey: "top_right"
        priority: 10
        fill: "transparent"
        RawImage { id: background; anchors.fill: parent; z: -1; radius: height / 2 }
        Label { id: count; objectName: "CountText"; textStyle: Theme.bodyStrong; color: Theme.textOnAccent }
    }
}
