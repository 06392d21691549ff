import QtQuick
import Vexlin

// The card detail screen: one large card at a time in a carousel, shown in 3D on a rig that follows the
// strip, or as info pages; the bars act on the card in the middle.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    // The 3D stage: its rig's attach points follow the carousel, and the 3D presentation hangs a card on each.
    MeshCollectibleDetailStageTemplate { id: stage; carousel: carousel; controller: detail }

    SnapScrollView {
        id: carousel

        objectName: "Cards"
        anchors.fill: parent
        outsideCellCount: 1
        cellTemplate: CollectibleDetailCellTemplate { width: carousel.width; height: carousel.height }
    }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        CollectibleDetailController {
            id: detail

            scrollView: carousel
            modelRig: stage.rig
            meshDetailView: stage.meshDetailView
            overallLoadScreen: overallLoading
            favoriteButtonLoadScreen: bars.favoriteLoading
            listsButtonLoadScreen: bars.listsLoading
            customSetsButtonLoadScreen: bars.customSetsLoading
            lockButtonLoadScreen: bars.lockLoading
            infoDetailView: info
            shareBlock: shareShelf
        }
        InfoCollectibleDetailView { id: info; detailController: detail; thumbnailLayers: [0, 9] }

        CollectibleDetailViewTemplate { id: bars; anchors.fill: parent; scrollView: carousel }
        ShareToSocialBlockTemplate { id: shareShelf; anchors.fill: parent }

        Item {
            objectName: "Loading"
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: Theme.touchTarget

            LoadingScreenController { id: overallLoading }
        }
    }
}
