import QtQuick
import QtQuick.Layouts
import Vexlin

// The set collection: the user's sets or all sets, searched, sorted and filtered, under the awards waiting
// to be claimed.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        SetCollectionController {
            canvas: sheet
            setCanvas: sheet
            overallLoadingScreen: overallLoading
            setLoadingScreen: setsLoading
            sortFilterMenuController: menu
            setCollectionList: sets
            noSetsFound: empty
            awardsPanel: awards.controller
        }
        SortFilterMenuController { id: menu; listView: sets; filterNameText: filterNames }
        SetsList {
            id: sets

            scrollView: grid.view
            modeDropdown: mode.controller
            searchbar: search.searchbar
            sortFilterButton: sortFilter
            sortFilterHighlight: highlight
        }
        LoadingScreenController { id: overallLoading; loadScreenArea: page }
        LoadingScreenController { id: setsLoading; loadScreenArea: gridArea }
    }

    ColumnLayout {
        id: page

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        ClaimableAwardsPanelTemplate { id: awards; visible: false; Layout.fillWidth: true }

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            // As wide as the chosen mode needs, so that it reads at full size in every language.
            DropdownField { id: mode; objectName: "SetMode"; Layout.preferredWidth: Math.max(360, implicitWidth) }
            SearchBox { id: search; objectName: "SetSearch"; placeholderTerm: "Sets/SEARCH"; Layout.fillWidth: true }
            IconButton {
                id: sortFilter

                objectName: "SetSortFilter"
                term: "Sets/SORT_FILTER"
                icon: Icons.filter

                HighlightToggle { id: highlight; highlightObjectsOn: [filterDot] }
                Rectangle { id: filterDot; width: 24; height: 24; radius: 12; color: Theme.accent; anchors { right: parent.right; top: parent.top; margins: 24 } visible: false }
            }
        }
        CaptionLabel { id: filterNames; objectName: "SetFilters"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }

        Item {
            id: gridArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoGridTemplate {
                id: grid

                objectName: "SetGrid"
                anchors.fill: parent
                view.cellTemplate: SetTileTemplate {}
            }
            SearchHistoryPanelTemplate { objectName: "SetSearchHistory"; source: 1; anchors.fill: parent; z: 1; searchbar: search.searchbar }
            EmptyState { id: empty; objectName: "NoSetsFound"; icon: Icons.searchOff; term: "Sets/NO_SETS_FOUND"; detailTerm: "Sets/NO_SETS_FOUND_DETAIL"; visible: false }
        }
    }
}
