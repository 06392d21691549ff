import QtQuick
import QtQuick.Layouts
import Vexlin

// What a recipe gives, laid over the list that offers it until it is closed.
Item {
    id: popup

    readonly property alias controller: controller

    objectName: "FusionRewardsPopup"
    anchors.fill: parent
    visible: false

    FusionRewardsPopup {
        id: controller

        okButton: ok
        cancelButton: close
        redeemableItemPanel: items.panel
        layoutPanel: follow
    }

    Scrim {}
    // Follows the list that asked, or the middle of the screen without one.
    Item {
        id: followed

        FloatingLayoutTemplatePanel { id: follow }
    }
    DialogPanel {
        anchors.centerIn: undefined
        anchors { top: followed.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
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
