import QtQuick
import QtQuick.Layouts
import Vexlin

// The slots of one side of a trade, in five layouts that the button in the corner cycles through: a single
// card, the one card of a bulk side, a listing column, a strip that scrolls sideways and shows one empty slot past
// the cards, and a roomy grid.
Item {
    id: panel

    readonly property alias controller: controller

    CollectibleSlotPanel {
        id: controller
        toggleSlotViewButton: toggle
        toggleSlotViewImage: toggle.image
        viewMap: [
            CollectibleSlotPanelViewPair { key: "single"; view: single; imageSprite: Icons.card; layerTypes: [0, 9] },
            CollectibleSlotPanelViewPair { key: "bulk"; view: bulk; imageSprite: Icons.gridDense; layerTypes: [0] },
            CollectibleSlotPanelViewPair { key: "listing"; view: listing; imageSprite: Icons.list; layerTypes: [0, 1, 9] },
            CollectibleSlotPanelViewPair { key: "horizontalScroll"; view: strip; imageSprite: Icons.cards; layerTypes: [0, 9] },
            CollectibleSlotPanelViewPair { key: "grid"; view: grid; imageSprite: Icons.grid; layerTypes: [0, 1, 9] }
        ]
    }

    IconButton {
        id: toggle
        objectName: "SlotLayout"
        anchors { top: parent.top; right: parent.right }
        term: "Cards/CHANGE_SLOT_LAYOUT"
        icon: Icons.grid
        filled: true
        z: 1
    }

    Item {
        id: single
        objectName: "SingleSlots"
        anchors.fill: parent
        visible: false
        CollectibleSlotPanelView { slotList: [singleSlot] }
        // The one card takes all the room there is under the layout button.
        CollectibleSlotTemplate {
            id: singleSlot
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.touchTarget }
            width: Math.max(184, Math.min(parent.width, (parent.height - Theme.touchTarget) * 368 / 512))
            height: width * 512 / 368
        }
    }

    Item {
        id: bulk
        objectName: "BulkSlots"
        anchors.fill: parent
        visible: false
        CollectibleSlotPanelView { slotList: [bulkSlot] }
        // A bulk side trades copies of one card: it has the one slot, and the copies are counted beside it.
        CollectibleSlotTemplate {
            id: bulkSlot
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.touchTarget }
            width: Math.max(184, Math.min(parent.width, (parent.height - Theme.touchTarget) * 368 / 512))
            height: width * 512 / 368
        }
    }

    Item {
        id: listing
        objectName: "ListingSlots"
        anchors { fill: parent; topMargin: Theme.touchTarget }
        visible: false
        CollectibleSlotPanelView { slotList: [listing0, listing1, listing2, listing3]; scrollView: listingScroll }
        ScrollRect {
            id: listingScroll
            anchors.fill: parent
            VerticalLayoutGroup {
                id: listingColumn
                width: listingScroll.width
                spacing: Theme.gap
                childAlignment: Qt.AlignHCenter | Qt.AlignTop
                CollectibleSlotTemplate { id: listing0; width: 276; height: 384 + Theme.touchTarget; showsParallel: true; Layout.alignment: Qt.AlignHCenter }
                CollectibleSlotTemplate { id: listing1; width: 276; height: 384 + Theme.touchTarget; showsParallel: true; Layout.alignment: Qt.AlignHCenter }
                CollectibleSlotTemplate { id: listing2; width: 276; height: 384 + Theme.touchTarget; showsParallel: true; Layout.alignment: Qt.AlignHCenter }
                CollectibleSlotTemplate { id: listing3; width: 276; height: 384 + Theme.touchTarget; showsParallel: true; Layout.alignment: Qt.AlignHCenter }
            }
        }
    }

    Item {
        id: strip
        objectName: "StripSlots"
        anchors { fill: parent; topMargin: Theme.touchTarget }
        visible: false
        CollectibleSlotPanelView { slotList: [strip0, strip1, strip2, strip3, strip4, strip5]; scrollView: stripScroll; isHiddenSlotMode: true }
        ScrollRect {
            id: stripScroll
            anchors.fill: parent
            horizontal: true
            vertical: false
            HorizontalLayoutGroup {
                id: stripRow
                height: stripScroll.height
                padding: Theme.margin
                spacing: Theme.gap
                CollectibleSlotTemplate { id: strip0; width: 368; height: 512 }
                CollectibleSlotTemplate { id: strip1; width: 368; height: 512 }
                CollectibleSlotTemplate { id: strip2; width: 368; height: 512 }
                CollectibleSlotTemplate { id: strip3; width: 368; height: 512 }
                CollectibleSlotTemplate { id: strip4; width: 368; height: 512 }
                CollectibleSlotTemplate { id: strip5; width: 368; height: 512 }
            }
        }
    }

    Item {
        id: grid
        objectName: "GridSlots"
        anchors { fill: parent; topMargin: Theme.touchTarget }
        visible: false
        CollectibleSlotPanelView { slotList: [grid0, grid1, grid2, grid3, grid4, grid5] }
        GridLayoutGroup {
            id: gridSlots
            anchors.horizontalCenter: parent.horizontalCenter
            cellSize: Qt.vector2d(276, 384)
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            constraint: GridLayoutGroup.FixedColumnCount
            constraintCount: 3
            CollectibleSlotTemplate { id: grid0; width: 276; height: 384 }
            CollectibleSlotTemplate { id: grid1; width: 276; height: 384 }
            CollectibleSlotTemplate { id: grid2; width: 276; height: 384 }
            CollectibleSlotTemplate { id: grid3; width: 276; height: 384 }
            CollectibleSlotTemplate { id: grid4; width: 276; height: 384 }
            CollectibleSlotTemplate { id: grid5; width: 276; height: 384 }
        }
    }
}
