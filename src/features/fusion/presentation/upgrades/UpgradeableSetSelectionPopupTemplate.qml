import QtQuick
import QtQuick.Layouts
import Vexlin

// The set picker in a tray: the user's upgradeable sets, searched and sorted, and for a set of several waves
// a second page with its waves.
Item {
    id: popup

    objectName: "UpgradeableSetSelectionPopup"
    anchors.fill: parent

    readonly property alias controller: controller

    UpgradeableSetSelectionPopupController {
        id: controller

        popupController: tray.controller
        setSelectionController: setPage
        waveSelectionController: wavePage
        setPage: sets
        wavePage: waves
    }

    FloatingTray {
        id: tray

        initMargin: 240
        maxMargin: 240
        allowClose: true

        Item {
            id: sets

            objectName: "SetPage"
            anchors.fill: parent

            UpgradeableSetSelectionController { id: setPage; view: setList; refreshPanel: pull.panel }
            UpgradeableSetSelectionView {
                id: setList

                scrollView: list
                content: list
                sortFilterView: bar.controller
                cancelButton: cancel
                acceptButton: accept
                loadingScreenTarget: listArea
                noItemsMark: none
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                TitleLabel { term: "Upgrades/SELECT_SET"; singleLine: true; Layout.fillWidth: true }
                SortFilterBarTemplate { id: bar; Layout.fillWidth: true }
                Item {
                    id: listArea

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    AutoScrollView {
                        id: list

                        objectName: "Sets"
                        anchors.fill: parent
                        layout: AutoScrollView.VerticalList
                        spacing: Qt.vector2d(0, Theme.gapSmall)
                        buffer: Theme.gapHuge
                        cellTemplate: UpgradeableSetRowTemplate {}

                        Item {}
                    }
                    PullRefreshPanelTemplate { id: pull; anchors { left: list.left; right: list.right; top: list.top } scrollRect: list }
                    EmptyState { id: none; objectName: "NoSets"; icon: Icons.sets; term: "Upgrades/NO_SETS"; anchors.centerIn: parent; visible: false }
                }
                HStack {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    SecondaryButton { id: cancel; objectName: "SetsCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    PrimaryButton { id: accept; objectName: "SetsAccept"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
            }
        }

        Item {
            id: waves

            objectName: "WavePage"
            anchors.fill: parent
            visible: false

            UpgradableWaveSelectionPopupController { id: wavePage; view: waveList }
            UpgradableWaveSelectionView {
                id: waveList

                scrollView: waveRows
                content: waveRows
                cancelButton: waveCancel
                acceptButton: waveAccept
                backButton: back
                nameText: waveSetName
                tokenCountText: waveTokens
                tokenImageView: waveToken.controller
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    IconButton { id: back; objectName: "WavesBack"; icon: Icons.back; term: "Common/Back" }
                    HeadingLabel { id: waveSetName; singleLine: true; Layout.fillWidth: true }
                    ImageViewTemplate { id: waveToken; Layout.preferredWidth: Theme.iconLarge; Layout.preferredHeight: Theme.iconLarge }
                    Label { id: waveTokens; singleLine: true }
                }
                AutoScrollView {
                    id: waveRows

                    objectName: "Waves"
                    layout: AutoScrollView.VerticalList
                    spacing: Qt.vector2d(0, Theme.gapSmall)
                    buffer: Theme.gapHuge
                    cellTemplate: UpgradableWaveRowTemplate {}
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Item {}
                }
                HStack {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    SecondaryButton { id: waveCancel; objectName: "WavesCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    PrimaryButton { id: waveAccept; objectName: "WavesAccept"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
            }
        }
    }
}
