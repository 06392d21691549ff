import QtQuick
import QtQuick.Layouts
import Vexlin

// What a reward bundle holds, on a card laid over the thing on screen that offers it.
Item {
    objectName: "RedeemableShowcasePopup"
    anchors.fill: parent
    visible: false

    RedeemableShowcasePopup { exitButton: close; redeemableItemPanel: items.panel; layoutPanel: follow }

    Scrim {}
    // Follows the offering thing, or the middle of the screen without one.
    Item {
        id: followed

        FloatingLayoutTemplatePanel { id: follow }
    }
    DialogPanel {
        anchors.centerIn: undefined
        anchors { top: followed.top; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true

            TitleLabel { text: Loc.get("Redemption/SHOWCASE_TITLE"); singleLine: true; Layout.fillWidth: true }
            IconButton {
                id: close

                objectName: "Exit"
                icon: Icons.close
                term: "Redemption/SHOWCASE_CLOSE"

                BackButtonTrigger {}
            }
        }
        RedeemableItemPanelTemplate { id: items; Layout.fillWidth: true }
    }
}
