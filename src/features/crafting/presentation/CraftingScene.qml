import QtQuick
import QtQuick.Layouts
import Vexlin

// The crafting screen: the hub's sets of recipes with a state filter and a search; choosing cards for a
// recipe and confirming them take the whole screen in turn.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        CraftingMasterController {
            canvas: sheet
            craftingHubController: hubList
            hubRoot: hub
            craftingCollectionController: picker
            selectionRoot: selection
            confirmationViewController: confirmPanel
            confirmationRoot: confirmation
            searchBar: search.searchbar
            sortFilterMenu: filterMenu
            loadingScreen: loading
        }
        CraftingHubController { id: hubList; scrollView: list; content: list; noItemsMark: none; noCraftsRoot: none }
        CraftingSortFilterMenu { id: filterMenu; craftingFilterDropdown: states.controller; sortFilterHighlight: highlight }
        HighlightToggle { id: highlight; highlightObjectsOn: [filterRing] }
        CraftingCollectionController { id: picker; craftingCollectionView: pickerView; collectionController: grid.controller }
        CraftingCollectionView {
            id: pickerView

            selectedCountText: count
            autoSelectButton: autoSelect
            autoSelectText: autoSelect.label
            cancelButton: cancelSelection
            acceptButton: accept
            enhanceableSearchbar: gridSearch
        }
        EnhanceableSearchbar { id: gridSearch; searchbar: grid.searchbar; enhanceablePanel: gridSearchFold }
        EnhanceablePanel { id: gridSearchFold; controller: gridSearchUnfold; minimized: false }
        TransitionEnhanceable { id: gridSearchUnfold; transitionTime: 0 }
        CraftingConfirmationPanel { id: confirmPanel; collectionList: chosenList; cancelButton: cancelConfirm; confirmButton: confirm }
        CollectionListController { id: chosenList; collectionListView: chosenView }
        CollectionListView { id: chosenView; scrollView: chosenGrid }
        LoadingScreenController { id: loading; loadScreenArea: sheet }
    }

    ColumnLayout {
        id: hub

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Item {
                implicitWidth: states.implicitWidth
                implicitHeight: states.implicitHeight

                DropdownField { id: states; objectName: "CraftingStateFilter" }
                Rectangle { id: filterRing; anchors.fill: parent; radius: Theme.radius; color: "transparent"; border.width: Theme.stroke; border.color: Theme.accent; visible: false }
            }
            SearchBox { id: search; objectName: "CraftingSearch"; placeholderTerm: "Crafting/SEARCH_CRAFTS"; Layout.fillWidth: true; Layout.preferredHeight: Theme.buttonHeight }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleListTemplate { id: list; objectName: "CraftingSets"; anchors.fill: parent; cellTemplate: CraftingSetComponentTemplate {} }
            EmptyState { id: none; objectName: "NoCrafts"; icon: Icons.craft; term: "Crafting/NO_CRAFTS"; anchors.centerIn: parent; visible: false }
        }
    }

    ColumnLayout {
        id: selection

        objectName: "CraftingSelection"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap
        visible: false

        CollectionGridTemplate { id: grid; showsSortFilter: false; Layout.fillWidth: true; Layout.fillHeight: true }
        Panel {
            padding: Theme.padding
            radius: Theme.radiusSheet
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                HeadingLabel { id: count; objectName: "CraftingSelectedCount"; singleLine: true; Layout.fillWidth: true }
                TextButton { id: autoSelect; objectName: "CraftingAutoSelect"; term: "Crafting/Auto Select"; compact: true }
            }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancelSelection; objectName: "CraftingSelectionCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: accept; objectName: "CraftingSelectionAccept"; term: "Crafting/CONTINUE"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }

    ColumnLayout {
        id: confirmation

        objectName: "CraftingConfirmation"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap
        visible: false

        TitleLabel { term: "Crafting/Confirmation Title"; centered: true; Layout.fillWidth: true }
        AutoScrollView {
            id: chosenGrid

            objectName: "CraftingChosenCards"
            layout: AutoScrollView.VerticalGrid
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            buffer: Theme.gapHuge
            cellTemplate: CollectionCardCellTemplate {}
            permanentReleaseScrollbar: false
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {}
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: cancelConfirm; objectName: "CraftingConfirmCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: confirm; objectName: "CraftingConfirm"; term: "Crafting/CRAFT"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
