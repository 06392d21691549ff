import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's journey in a campaign: the campaign's header, the restart button, the row of tiers and the
// chosen tier's body.
Canvas {
    objectName: "CampaignJourneyCanvas"

    LayoutPanel {}
    LoadingScreenController { id: loading; loadScreenArea: page }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        JourneyController {
            tierButtonController: tiers
            tierController: tier.controller
            campaignInfoView: header.logic
            journeyView: view
            loadingScreenController: loading
        }
        JourneyView {
            id: view

            restartJourneyButton: restart
            restartJourneyButtonContainer: restart
            journeyCompleteText: complete
            scrollRect: page
        }
    }

    Backdrop {}
    ScrollPage {
        id: page

        objectName: "JourneyPage"
        spacing: Theme.gap

        CampaignHubItemTemplate {
            id: header

            showInfoButton: true
            Layout.fillWidth: true
        }
        SecondaryButton { id: restart; objectName: "RestartJourney"; term: "Campaigns/RESTART_CAMPAIGN"; icon: Icons.refresh; visible: false }
        Notice { id: complete; objectName: "JourneyComplete"; icon: Icons.trophy; term: "Campaigns/JOURNEY_COMPLETE"; color: Theme.success; visible: false }

        ScrollRect {
            id: row

            objectName: "TierRow"
            horizontal: true
            vertical: false
            content: rowContent
            implicitHeight: 200
            Layout.fillWidth: true

            HStack { id: rowContent; spacing: 0 }
            HStack { id: centred; anchors.centerIn: parent; spacing: 0; visible: false }
            TierButtonController {
                id: tiers

                radioButtonTemplate: TierRadioButtonItemTemplate {}
                attachPoint: rowContent
                scrollRect: row
                centeredTierButtonsAttach: centred
            }
        }
        TierBodyTemplate { id: tier; Layout.fillWidth: true }
    }
}
