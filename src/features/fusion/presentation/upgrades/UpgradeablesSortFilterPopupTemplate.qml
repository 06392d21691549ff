import QtQuick
import QtQuick.Layouts
import Vexlin

// The upgrades screen's sort and filter in a tray: the chosen set's name, or a link to choose one; the
// categories and sorts; then rank, players and the options of each upgrade level. A level's block waits
// until the rank reaches it.
Item {
    id: popup

    objectName: "UpgradeablesSortFilterPopup"
    anchors.fill: parent

    readonly property alias controller: controller

    UpgradeablesSortFilterPopupController { id: controller; popupController: tray.controller; sortFilterPopupView: view }
    UpgradeablesSortFilterPopupView {
        id: view

        categoryBlock: categories.controller
        sortBlock: sorts.controller
        tagBlocks: [
            UpgradeablesTagBlock { key: "r"; tags: ranks.controller },
            UpgradeablesTagBlock { key: "p"; tags: players.controller },
            UpgradeablesTagBlock {
                key: "l2"; tags: level2.controller
                pendingTags: [UpgradeablesTagValuePair { key: "r"; value: -1 }, UpgradeablesTagValuePair { key: "r"; value: 2 }, UpgradeablesTagValuePair { key: "r"; value: 3 }, UpgradeablesTagValuePair { key: "r"; value: 4 }, UpgradeablesTagValuePair { key: "r"; value: 5 }, UpgradeablesTagValuePair { key: "r"; value: 6 }]
            },
            UpgradeablesTagBlock {
                key: "l3"; tags: level3.controller
                pendingTags: [UpgradeablesTagValuePair { key: "r"; value: -1 }, UpgradeablesTagValuePair { key: "r"; value: 3 }, UpgradeablesTagValuePair { key: "r"; value: 4 }, UpgradeablesTagValuePair { key: "r"; value: 5 }, UpgradeablesTagValuePair { key: "r"; value: 6 }]
            },
            UpgradeablesTagBlock {
                key: "l4"; tags: level4.controller
                pendingTags: [UpgradeablesTagValuePair { key: "r"; value: -1 }, UpgradeablesTagValuePair { key: "r"; value: 4 }, UpgradeablesTagValuePair { key: "r"; value: 5 }, UpgradeablesTagValuePair { key: "r"; value: 6 }]
            },
            UpgradeablesTagBlock {
                key: "l5"; tags: level5.controller
                pendingTags: [UpgradeablesTagValuePair { key: "r"; value: -1 }, UpgradeablesTagValuePair { key: "r"; value: 5 }, UpgradeablesTagValuePair { key: "r"; value: 6 }]
            }
        ]
        linkOpener: link
        clearButton: clear
        acceptButton: accept
        cancelButton: cancel
        setNameText: setName
        loadingScreenController: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: blocksArea }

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

                TitleLabel { term: "Upgrades/SORT_FILTER"; singleLine: true; Layout.fillWidth: true }
                TextButton { id: clear; objectName: "ClearSortFilter"; term: "Upgrades/CLEAR"; compact: true }
            }
            HeadingLabel { id: setName; objectName: "SortFilterSetName"; singleLine: true; visible: false; Layout.fillWidth: true }
            Label {
                objectName: "ChooseSetLink"
                text: Loc.get("Upgrades/CHOOSE_SET_LINK", ["command://select_set"])
                Layout.fillWidth: true

                LinkOpener { id: link }
            }
            ScrollRect {
                id: blocksArea

                objectName: "UpgradesChoices"
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                VStack {
                    width: blocksArea.width
                    spacing: Theme.gapLarge

                    FilterBlockTemplate { id: categories; titleTerm: "Popups/SORT_FILTER_CATEGORY"; exclusive: true; allowGroupSwitchOff: false; summary: false; Layout.fillWidth: true }
                    FilterBlockTemplate { id: sorts; titleTerm: "Popups/SORT_FILTER_SORT"; exclusive: true; allowGroupSwitchOff: false; summary: false; Layout.fillWidth: true }
                    FilterBlockTemplate { id: ranks; objectName: "Ranks"; exclusive: true; summary: false; Layout.fillWidth: true }
                    FilterBlockTemplate { id: players; objectName: "Players"; summary: false; Layout.fillWidth: true }
                    FilterBlockTemplate { id: level2; objectName: "Level2"; Layout.fillWidth: true }
                    FilterBlockTemplate { id: level3; objectName: "Level3"; Layout.fillWidth: true }
                    FilterBlockTemplate { id: level4; objectName: "Level4"; Layout.fillWidth: true }
                    FilterBlockTemplate { id: level5; objectName: "Level5"; Layout.fillWidth: true }
                }
            }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancel; objectName: "SortFilterCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: accept; objectName: "SortFilterAccept"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }
}
