import QtQuick
import QtQuick.Layouts
import Vexlin

// Campaign rewards as rows of a reward panel, each naming where it comes from.
VStack {
    readonly property alias view: view
    readonly property alias items: items

    objectName: "JourneyRewards"
    width: parent ? parent.width : 1029
    spacing: Theme.gapSmall

    JourneyRedeemablesView { id: view; redeemableItemPanel: items.panel }
    RedeemableItemPanelTemplate { id: items; Layout.fillWidth: true }
}
