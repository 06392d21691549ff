import QtQuick
import QtQuick.Layouts
import Vexlin

// One open listing of a card in a carousel: a button that opens it.
SnapScrollCell {
    id: cell

    width: 640
    height: 300
    scale: selected ? 1 : 0.9
    opacity: selected ? 1 : 0.7

    TradeListingView { selectButton: open }

    Plate { highlighted: cell.selected }
    VStack {
        anchors.centerIn: parent
        width: parent.width - Theme.padding * 2
        spacing: Theme.gap

        IconTile { icon: Icons.trade; size: 120; round: true; Layout.alignment: Qt.AlignHCenter }
        PrimaryButton { id: open; objectName: "OpenListing"; term: "Trades/VIEW_LISTING"; compact: true; Layout.alignment: Qt.AlignHCenter }
    }
}
