import QtQuick
import QtQuick.Layouts
import Vexlin

// A campaign's name and description, all its journey can give, and notes on its special content.
Item {
    objectName: "CampaignInfoPopup"
    anchors.fill: parent
    visible: false

    CampaignInfoPopup {
        exitButton: close
        titleText: title
        descriptionText: description
        redeemablesView: rewards.view
        negativeCriteriaNote: negative
        arcadeNote: arcade
        deepLinkButtonPanel: links.controller
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true

            TitleLabel { id: title; objectName: "CampaignInfoTitle"; richText: false; singleLine: true; Layout.fillWidth: true }
            IconButton {
                id: close

                objectName: "Exit"
                icon: Icons.close
                term: "Common/Close"

                BackButtonTrigger {}
            }
        }
        Label { id: description; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
        Notice { id: negative; icon: Icons.block; term: "Campaigns/NEGATIVE_CRITERIA_NOTE"; color: Theme.warning; visible: false }
        Notice { id: arcade; icon: Icons.campaign; term: "Campaigns/ARCADE_NOTE"; visible: false }
        SectionHeader { term: "Campaigns/CAMPAIGN_REWARDS" }
        JourneyRedeemablesViewTemplate { id: rewards; Layout.fillWidth: true }
        DeepLinkButtonPanelTemplate { id: links; visible: false; Layout.fillWidth: true }
    }
}
