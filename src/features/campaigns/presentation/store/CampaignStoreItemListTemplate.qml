import QtQuick
import Vexlin

// The offers of one objective.
VStack {
    id: list

    width: parent ? parent.width : 1029
    spacing: Theme.gapSmall

    CampaignStoreItemList {
        storeItemTemplate: CampaignStoreItemViewTemplate {}
        storeItemAttach: list
    }
}
