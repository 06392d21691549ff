import QtQuick
import QtQuick.Layouts
import Vexlin

// The tray of a direct-purchase product: its chosen store item with what it grants and its buy button.
Item {
    anchors.fill: parent

    DPMPopupController {
        popupController: tray.controller
        storeItemView: row.itemView
        scrollRect: page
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

            StoreItemRowTemplate { id: row }
        }
    }
}
