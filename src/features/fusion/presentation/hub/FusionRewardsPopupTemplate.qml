import QtQuick
import QtQuick.Layouts
import Vexlin

// What a recipe gives, shown over the hub until it is closed.
Item {
    id: popup

    readonly property alias controller: controller

    objectName: "FusionRewardsPopup"
    anchors.fill: parent
    visible: false

    FusionRewardsPopup { id: controller; okButton: ok; cancelButton: close; redeemableItemPanel: items.panel }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { term: "Crafting/REWARDS"; singleLine: true; Layout.fillWidth: true }
            IconButton { id: close; icon: Icons.close; term: "Design/CLOSE" }
        }
        RedeemableItemPanelTemplate { id: items; Layout.alignment: Qt.AlignHCenter }
        PrimaryButton { id: ok; objectName: "FusionRewardsOk"; term: "Common/Ok"; Layout.fillWidth: true }
    }
}
