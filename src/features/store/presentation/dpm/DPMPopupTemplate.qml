import QtQuick
import QtQuick.Layouts
import Vexlin

// The tray of a direct-purchase product: its tiers, when it is given the product's page, and the chosen
// store item with what it grants and its buy button.
Item {
    anchors.fill: parent

    DPMPopupController {
        popupController: tray.controller
        storeItemView: row.itemView
        scrollRect: page
        dpmSpotlightItem: tiers.spotlightItem
        dpmSpotlightRoot: tiers
        loadingScreen: loading
    }

    FloatingTray {
        id: tray

        initMargin: 900
        allowClose: true

        LoadingScreenController { id: loading; loadScreenArea: page }

        ScrollPage {
            id: page

            spacing: Theme.gap

            DPMSpotlightItemTemplate { id: tiers; inTray: true; visible: false }
            StoreItemRowTemplate { id: row }
        }
    }
}
