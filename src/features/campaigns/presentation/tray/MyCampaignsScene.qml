import QtQuick
import QtQuick.Layouts
import Vexlin

// The my-campaigns tray, opened from the bar: the user's joined journeys.
Canvas {
    objectName: "MyCampaignsCanvas"
    sortOrder: 600

    FloatingTray {
        id: tray

        objectName: "MyCampaignsTray"
        initMargin: 700
        allowClose: true
        // It lists the signed-in user's journeys: another screen, the sign-in among them, takes its place.
        hideOnNavigation: true

        PCMPopupController { id: trayLogic; popupController: tray.controller; pcmController: list; scrollRect: page }
        LoadingScreenController { id: loading; loadScreenArea: page }

        ScrollPage {
            id: page

            objectName: "MyCampaignsList"
            spacing: Theme.gap

            PCMController {
                id: list

                pcmView: view
                loadingScreenController: loading
                campaignItemRoot: items
                noResultsFoundRoot: nothingHere
                pcmItem: CampaignPCMItemTemplate { tray: trayLogic }
                refreshOnEnable: false
            }
            PCMView { id: view; campaignHubButton: hub }

            SectionHeader {
                term: "Campaigns/MY_CAMPAIGNS"

                TextButton { id: hub; objectName: "AllCampaignsLink"; term: "Campaigns/VIEW_ALL"; compact: true }
            }
            VStack { id: items; spacing: Theme.gap }
            Item {
                id: nothingHere

                implicitHeight: 480
                visible: false

                EmptyState { icon: Icons.trophy; term: "Campaigns/NO_JOINED_CAMPAIGNS" }
            }
        }
    }
}
