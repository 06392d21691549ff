import QtQuick
import QtQuick.Layouts
import Vexlin

// A campaign offer shown once more before it is bought.
Item {
    objectName: "StoreItemInfoPopup"
    anchors.fill: parent
    visible: false

    StoreItemInfoPopup { exitButton: close; storeItemView: offer.itemView; acceptButton: accept; cancelButton: cancel }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true

            TitleLabel { term: "Campaigns/BUY_ITEM"; singleLine: true; Layout.fillWidth: true }
            IconButton {
                id: close

                icon: Icons.close
                term: "Common/Close"

                BackButtonTrigger {}
            }
        }
        CampaignStoreItemViewTemplate { id: offer; showsBuy: false; Layout.fillWidth: true }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: cancel; objectName: "CancelOffer"; term: "Common/Cancel"; Layout.fillWidth: true }
            PrimaryButton { id: accept; objectName: "AcceptOffer"; term: "Campaigns/BUY"; Layout.fillWidth: true }
        }
    }
}
