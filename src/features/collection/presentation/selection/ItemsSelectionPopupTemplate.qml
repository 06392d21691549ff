import QtQuick
import QtQuick.Layouts
import Vexlin

// Rewards of several kinds picked together in a tray: a tab for each kind, one count against the shared
// limit, and cancel and accept for all of them.
Item {
    id: popup

    objectName: "ItemsSelectionPopup"
    anchors.fill: parent

    readonly property alias controller: controller
    /// The tray's heading; the screen that lays the picker over itself names what is being picked.
    property string titleTerm: "Cards/SELECT_ITEMS"

    ItemsSelectionPopupController {
        id: controller

        popupController: tray.controller
        tabBarIntegrationController: tabs
        cancelButton: cancel
        acceptButton: accept
        selectedCountText: count
    }

    FloatingTray {
        id: tray

        initMargin: 240
        maxMargin: 240
        allowClose: true

        ItemsSelectionTabsIntegrationController {
            id: tabs

            tabBar: strip.controller
            tabViewportAttach: views
            requestedTabs: [
                TabDataContainer {
                    tabSO: TabSO { titleTerm: "Cards/TAB_CARDS" }
                    tabViewController: CollectiblesSelectionTabTemplate {}
                },
                TabDataContainer {
                    tabSO: TabSO { titleTerm: "Cards/TAB_AVATARS" }
                    tabViewController: AvatarsSelectionTabTemplate {}
                }
            ]
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                TitleLabel { term: popup.titleTerm; singleLine: true; Layout.fillWidth: true }
                HeadingLabel { id: count; objectName: "SelectedItemsCount"; singleLine: true }
            }
            TabStripTemplate { id: strip; objectName: "ItemTabs"; Layout.fillWidth: true }
            Item { id: views; objectName: "ItemTabViews"; Layout.fillWidth: true; Layout.fillHeight: true }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancel; objectName: "CancelItems"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: accept; objectName: "AcceptItems"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }
}
