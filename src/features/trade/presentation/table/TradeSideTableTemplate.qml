import QtQuick
import QtQuick.Layouts
import Vexlin

// One party's half of a trade: whose it is, how many cards it holds of how many, its slots, and for a bulk
// trade the number of copies with a button that takes as many as both can give. The edit button opens the
// picker over that party's cards.
Panel {
    id: side

    readonly property alias controller: controller
    property alias picker: controller.collectiblesSelectionPopup
    property string sideName: "Side"

    objectName: sideName
    padding: Theme.gap
    spacing: Theme.gapSmall

    TradeSideTableController {
        id: controller

        profileView: header.view
        slotPanel: slots.controller
        editButton: edit
        enhanceableController: grow
        countText: count
        bulkCounterPanel: copies.controller
        maxBulkCountButton: most
    }
    TransitionEnhanceable { id: grow; transitionTime: 0.2 }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        TradeProfileHeaderTemplate { id: header; Layout.fillWidth: true }
        CaptionLabel { id: count; objectName: "SideCount"; color: Theme.textSecondary; singleLine: true }
        IconButton { id: edit; objectName: "EditSide"; term: "Trades/EDIT_SIDE"; icon: Icons.edit; filled: true; visible: false }
    }

    CollectibleSlotPanelTemplate {
        id: slots

        objectName: "Slots"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 700
    }

    HStack {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        CounterPanelTemplate { id: copies }
        SecondaryButton { id: most; objectName: "MaxCopies"; term: "Trades/MAX"; compact: true }
    }
}
