import QtQuick
import QtQuick.Layouts
import Vexlin

// The price of a product's first store item, as a tile shows it: a coin or gem icon and the amount.
HStack {
    readonly property alias itemView: view

    spacing: Theme.gapSmall
    Layout.alignment: Qt.AlignLeft

    StoreItemView {
        id: view
        costText: cost
        gemCostIcon: gem
        coinCostIcon: coin
    }

    Icon { id: coin; source: Icons.coin; size: Theme.iconMedium; visible: false }
    Icon { id: gem; source: Icons.gem; size: Theme.iconMedium; tint: Theme.gem; visible: false }
    Label { id: cost; textStyle: Theme.bodyStrong; singleLine: true }
}
