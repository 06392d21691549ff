import QtQuick
import QtQuick.Layouts
import Vexlin

// The campaign hub: the campaigns the user has joined, then all others. Pulled down, it asks again.
Canvas {
    id: sheet

    objectName: "CampaignHubCanvas"

    LayoutPanel {}
    CampaignHubController {
        myEventTextRoot: myHeading
        myEventAttach: myList
        allEventTextRoot: allHeading
        allEventAttach: allList
        noResultsFoundRoot: nothingHere
        campaignHubItemTemplate: CampaignHubItemTemplate {}
        loadingScreenController: loading
        pullRefreshPanel: pull
    }
    LoadingScreenController { id: loading; loadScreenArea: page }

    Backdrop {}
    ScrollPage {
        id: page

        objectName: "CampaignHubList"
        spacing: Theme.gap

        SectionHeader { id: myHeading; objectName: "MyCampaigns"; term: "Campaigns/MY_CAMPAIGNS"; visible: false }
        VStack { id: myList; spacing: Theme.gap; visible: false }
        SectionHeader { id: allHeading; objectName: "AllCampaigns"; term: "Campaigns/ALL_CAMPAIGNS"; visible: false }
        VStack { id: allList; spacing: Theme.gap; visible: false }
    }
    EmptyState {
        id: nothingHere

        objectName: "NoCampaigns"
        visible: false
        icon: Icons.trophy
        term: "Campaigns/NO_CAMPAIGNS"
        detailTerm: "Campaigns/NO_CAMPAIGNS_DETAIL"
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: page
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
