import QtQuick
import QtQuick.Layouts
import Vexlin

// What a direct-purchase tier gives: a carousel with a page for each reward, the first page summing the
// bundle up, and the summary alone when there is nothing to page through.
VStack {
    id: root

    readonly property alias panel: logic

    spacing: Theme.gapSmall

    ProductRedeemableItemPanel {
        id: logic

        myScrollView: carousel
        productScrollHeader: summary
        itemsRoot: items
        // The base loads the rewards' data only with a cell template; the carousel makes the cells.
        itemTemplate: ProductRedeemableItemCellTemplate {}
        maxItems: 8
        isRemoveButtonVisible: false
    }

    DPMProductScrollHeaderTemplate { id: summary; visible: false; Layout.fillWidth: true }
    Item {
        id: items

        objectName: "DPMRewards"
        visible: false
        Layout.fillWidth: true
        implicitHeight: 400

        SnapScrollView {
            id: carousel

            anchors.fill: parent
            spacing: Theme.gap
            // The reward in view and the edges of its neighbours fill the column; a cell two steps away lies
            // beyond the screen's edge, so one cell on each side is all the ring needs.
            outsideCellCount: 1
            cellTemplate: ProductRedeemableItemCellTemplate {}
        }
    }
}
