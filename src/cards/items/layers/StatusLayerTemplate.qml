import QtQuick
import Vexlin

// The availability mark of a card that cannot be bought now: sold out or coming soon. Being for sale is the
// usual state, and a mark for it on a card of one's own would read as if that card were up for sale.
Item {
    anchors.fill: parent
    DisplayableItemStatusLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: marks; rootObjects: [tag] }]
        statusView: status
    }
    Item {
        id: marks
        width: implicitWidth
        height: implicitHeight
        // Measured by the corner's column of marks, which would otherwise take it for empty: the next mark
        // would crowd it, and the corner's width would leave it out.
        implicitWidth: tag.width
        implicitHeight: 60
        // The tag's look follows this alone: the next card of a grid, sold out where the last was for sale,
        // changes the status but not the look, and asks nothing more of the tag.
        readonly property bool comingSoon: status.status === "coming_soon"
        OrderedAttachPanelWidget { key: "top_left"; priority: 0 }
        DisplayableItemStatusView { id: status; soldOutRoot: tag; comingSoonRoot: tag }
        // One tag for both marks, in the look of the one shown: a card shows at most one, and a tag is most of
        // what making the layer costs.
        StatusTag {
            id: tag
            objectName: marks.comingSoon ? "ComingSoon" : "SoldOut"
            term: marks.comingSoon ? "Items/COMING_SOON" : "Items/SOLD_OUT"
            color: marks.comingSoon ? Theme.warning : Theme.danger
            filled: true
        }
    }
}
