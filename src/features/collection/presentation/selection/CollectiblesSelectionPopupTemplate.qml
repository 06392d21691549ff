import QtQuick
import QtQuick.Layouts
import Vexlin

// The card picker in a tray that rises over the current screen.
Item {
    id: popup

    objectName: "CollectiblesSelectionPopup"
    anchors.fill: parent

    readonly property alias controller: controller
    property string titleTerm: "Cards/SELECT_CARDS"

    CollectiblesSelectionPopupController {
        id: controller

        popupController: tray.controller
        collectiblesSelectionController: picker.controller
    }

    FloatingTray {
        id: tray

        initMargin: 240
        maxMargin: 240
        allowClose: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            TitleLabel { term: popup.titleTerm; singleLine: true; Layout.fillWidth: true }
            CollectiblesSelectionTemplate { id: picker; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
}
