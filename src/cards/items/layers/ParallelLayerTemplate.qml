import QtQuick
import Vexlin

// The card's parallel, in its colour and by its short name, as the collection's parallel tabs name it: the
// full name would not fit beside the count on a small card.
Item {
    anchors.fill: parent
    DisplayableItemParallelLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge }]
        abbreviatedText: [abbreviation]
        graphics: [dot]
    }
    LayerPill {
        id: badge
        objectName: "ParallelBadge"
        // Along the art's top, beside the count: the bottom of the art carries the card's name.
        attachKey: "top_right"
        priority: 12
        RawImage { id: dot; width: 28; height: 28; radius: 14 }
        Label { id: abbreviation; objectName: "ParallelAbbreviation"; textStyle: Theme.captionStrong; singleLine: true }
    }
}
