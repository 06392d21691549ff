import QtQuick
import QtQuick.Layouts
import Vexlin

// The upgrades screen: the chosen set with its token balance over the user's upgradeable cards; a tap on a
// card offers to upgrade or burn it, and the selection bar counts the copies chosen and their tokens.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        UpgradeablesSceneController { canvas: sheet; upgradeablesCollectionController: screen }
        UpgradeablesCollectionController {
            id: screen

            canvas: sheet
            collectionController: grid.controller
            view: view
            setSelectionPopup: setPicker.controller
            sortFilterPopup: sortFilter.controller
            upgradingController: confirmation.controller
        }
        UpgradeablesCollectionView {
            id: view

            undoButton: undo
            sortFilterButton: filters
            setsButton: sets
            selectAllButton: selectAll
            deselectAllButton: deselectAll
            upgradeButton: upgrade
            burnButton: burn
            cancelSelectionButton: cancelSelection
            filterCounterRoot: counter
            filterHighlight: filterRing
            selectionPanels: [selectionBar]
            filterCountText: counterText
            selectedSetCountText: setCount
            selectedItemCountText: selected
            maxItemCountText: limit
            setNameText: setName
            tokenBalanceText: balance
            selectedTokenSumText: sum
            setLoadingScreen: headerLoading
            tokenImageViews: [headerToken.controller, barToken.controller]
            hideOnSetSelected: pickHint
            objectsToShowOnSetSelected: [headerToken, balanceRow]
            modeSpecificObjects: [
                UpgradeablesModeItems { upgradingType: 0; objectsToShow: [upgradeCaption] },
                UpgradeablesModeItems { upgradingType: 1; objectsToShow: [burnCaption] }
            ]
        }
        LoadingScreenController { id: headerLoading; loadScreenArea: header }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Panel {
            id: header

            objectName: "SetHeader"
            padding: Theme.gap
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                ImageViewTemplate { id: headerToken; objectName: "SetToken"; Layout.preferredWidth: Theme.touchTarget; Layout.preferredHeight: Theme.touchTarget }
                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    HeadingLabel { id: setName; objectName: "SetName"; singleLine: true; Layout.fillWidth: true }
                    CaptionLabel { id: pickHint; objectName: "PickSetHint"; term: "Upgrades/PICK_SET_HINT"; color: Theme.textSecondary; Layout.fillWidth: true }
                    HStack {
                        id: balanceRow

                        spacing: Theme.gapSmall

                        Icon { source: Icons.sets; size: Theme.iconMedium; color: Theme.gold }
                        HeadingLabel { id: balance; objectName: "TokenBalance"; singleLine: true }
                        CaptionLabel { term: "Upgrades/TOKENS"; color: Theme.textSecondary; singleLine: true }
                    }
                }
                IconButton {
                    id: sets

                    objectName: "ChooseSet"
                    icon: Icons.layers
                    term: "Upgrades/SELECT_SET"

                    CaptionLabel { id: setCount; anchors { right: parent.right; top: parent.top } color: Theme.accent; visible: text !== "" }
                }
                IconButton {
                    id: filters

                    objectName: "UpgradesSortFilter"
                    icon: Icons.filter
                    term: "Upgrades/SORT_FILTER"

                    Rectangle { id: filterRing; anchors.fill: parent; radius: width / 2; color: "transparent"; border.width: Theme.stroke; border.color: Theme.accent; visible: false }
                    Rectangle {
                        id: counter

                        anchors { right: parent.right; top: parent.top }
                        width: Theme.iconMedium
                        height: Theme.iconMedium
                        radius: width / 2
                        color: Theme.accent
                        visible: false

                        CaptionLabel { id: counterText; objectName: "FilterCount"; anchors.centerIn: parent; color: Theme.textOnAccent; singleLine: true }
                    }
                }
                IconButton { id: undo; objectName: "UndoSortFilter"; icon: Icons.undo; term: "Upgrades/UNDO" }
            }
        }

        CollectionGridTemplate { id: grid; showsSortFilter: false; Layout.fillWidth: true; Layout.fillHeight: true }

        Panel {
            id: selectionBar

            objectName: "SelectionBar"
            padding: Theme.padding
            radius: Theme.radiusSheet
            visible: false
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    CaptionLabel { id: upgradeCaption; term: "Upgrades/SELECT_TO_UPGRADE"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                    CaptionLabel { id: burnCaption; term: "Upgrades/SELECT_TO_BURN"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                    HStack {
                        spacing: Theme.gapTiny

                        HeadingLabel { id: selected; objectName: "SelectedCount"; singleLine: true }
                        HeadingLabel { id: limit; objectName: "SelectLimit"; color: Theme.textSecondary; singleLine: true }
                    }
                }
                HStack {
                    spacing: Theme.gapSmall

                    ImageViewTemplate { id: barToken; Layout.preferredWidth: Theme.iconHuge; Layout.preferredHeight: Theme.iconHuge }
                    HeadingLabel { id: sum; objectName: "TokenSum"; singleLine: true }
                }
                TextButton { id: selectAll; objectName: "SelectAll"; term: "Upgrades/SELECT_ALL"; compact: true }
                TextButton { id: deselectAll; objectName: "DeselectAll"; term: "Upgrades/DESELECT_ALL"; compact: true; visible: false }
            }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancelSelection; objectName: "CancelSelection"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: upgrade; objectName: "Upgrade"; term: "Upgrades/UPGRADE"; icon: Icons.upgrade; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                DangerButton { id: burn; objectName: "Burn"; term: "Upgrades/BURN"; icon: Icons.fire; visible: false; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }

    UpgradingPopupTemplate { id: confirmation }
    UpgradeableSetSelectionPopupTemplate { id: setPicker }
    UpgradeablesSortFilterPopupTemplate { id: sortFilter }
}
