import QtQuick
import Vexlin

// A banner of the featured carousel: a direct-purchase product's header picture and name; tapping the
// centred one opens the product.
SnapScrollCell {
    id: cell

    width: 960
    height: 420
    attach: holder
    touchShield: shield
    scale: selected ? 1 : 0.92
    opacity: selected ? 1 : 0.6

    Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

    FeaturedCarouselPanel { headerImage: banner; headerFetchTexture: fetch; button: open }

    Plate { highlighted: cell.selected }
    RawImage { id: banner; anchors { fill: parent; margins: Theme.gapSmall } radius: Theme.radius; fit: RawImage.Cover }
    TextureFetchAsync { id: fetch }
    Item { id: holder; anchors.fill: banner }
    DesignButton { id: open; anchors.fill: parent; Accessible.name: Loc.get("Store/OPEN_OFFER") }

    TouchShieldTemplate { id: shield }
}
