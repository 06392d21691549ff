import QtQuick
import QtQuick.Layouts
import Vexlin

// The upgrade or burn confirmation in a tray: the chosen cards, their count and tokens, the cards by level,
// and cancel with the button of the operation.
Item {
    id: popup

    objectName: "UpgradingPopup"
    anchors.fill: parent

    readonly property alias controller: controller

    UpgradingPopupController {
        id: controller

        popupController: tray.controller
        previewController: preview.controller
        upgradeCollectiblesView: rows
        cancelButton: cancel
        upgradeButton: upgrade
        burnButton: burn
        selectedItemCountText: count
        maxItemCountText: limit
        selectedTokenSumText: sum
        tokenGraphic: tokenMark
        tokenImageView: token.controller
        modeSpecificObjects: [
            UpgradeablesModeItems { upgradingType: 0; objectsToShow: [upgradeTitle] },
            UpgradeablesModeItems { upgradingType: 1; objectsToShow: [burnTitle] }
        ]
    }

    FloatingTray {
        id: tray

        initMargin: 240
        maxMargin: 240
        allowClose: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                TitleLabel { id: upgradeTitle; term: "Upgrades/CONFIRM_UPGRADE"; singleLine: true; Layout.fillWidth: true }
                TitleLabel { id: burnTitle; term: "Upgrades/CONFIRM_BURN"; singleLine: true; Layout.fillWidth: true }
                // The count and its limit read as one figure, "1/20".
                HStack {
                    spacing: 0

                    HeadingLabel { id: count; objectName: "ConfirmCount"; singleLine: true }
                    HeadingLabel { id: limit; objectName: "ConfirmLimit"; color: Theme.textSecondary; singleLine: true }
                }
            }
            CollectiblesSelectionPreviewTemplate { id: preview; objectName: "ConfirmCards"; Layout.fillWidth: true; Layout.preferredHeight: 640 }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                UpgradeCollectiblesAutoScrollView { id: rows; viewContainer: list }
                AutoScrollView {
                    id: list

                    objectName: "ConfirmRows"
                    anchors.fill: parent
                    layout: AutoScrollView.VerticalList
                    spacing: Qt.vector2d(0, Theme.gapSmall)
                    buffer: Theme.gapHuge
                    cellTemplate: UpgradeCollectibleRowTemplate {}

                    Item {}
                }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Icon { id: tokenMark; source: Icons.circle; size: Theme.iconMedium; color: Theme.white }
                ImageViewTemplate { id: token; Layout.preferredWidth: Theme.iconHuge; Layout.preferredHeight: Theme.iconHuge }
                HeadingLabel { id: sum; objectName: "ConfirmSum"; singleLine: true; Layout.fillWidth: true }
            }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancel; objectName: "ConfirmCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: upgrade; objectName: "ConfirmUpgrade"; term: "Upgrades/UPGRADE"; icon: Icons.upgrade; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                DangerButton { id: burn; objectName: "ConfirmBurn"; term: "Upgrades/BURN"; icon: Icons.fire; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }
}
