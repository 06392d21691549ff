import QtQuick
import QtQuick.Layouts
import Vexlin

// The store offers of the objective on show.
VStack {
    id: panel

    readonly property alias controller: logic

    objectName: "CampaignStorePanel"
    width: parent ? parent.width : 1029
    spacing: Theme.gapSmall
    visible: false

    CampaignStorePanel {
        id: logic

        storeItemListTemplate: CampaignStoreItemListTemplate {}
        storeItemListAttach: lists
        loadingScreenController: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: lists }

    SectionHeader { term: "Campaigns/OFFERS" }
    VStack { id: lists; spacing: Theme.gapSmall; Layout.fillWidth: true }
}
