import QtQuick
import QtQuick.Layouts
import Vexlin

// The collection grid: a title and its buttons, the search field, the category strip, and the pages of cards
// with a handle beside them.
Item {
    id: gridRoot

    readonly property alias controller: grid
    readonly property alias view: chrome
    readonly property alias searchbar: search.searchbar
    // Off where the screen has its own sort and filter.
    property bool showsSortFilter: true

    CollectionController { id: grid; collectionView: chrome; loadingScreen: loading }
    CollectionView {
        id: chrome

        categoryScrollView: pages
        categoryText: categoryTitle
        flipButton: flip
        sortFilterButton: sortFilter
        toggleFlagsButton: flags
        searchbar: search.searchbar
        scrollbar: quickScroll
        verticalScrollbar: handle
        toggledOnImage: flags.image
        toggledOffImage: flagsOff
        filterHighlight: highlight
        showOnFilterActive: filterDot
        noItemsMark: noItems
        objectsToShowOnSearch: [searchHeading]
        objectsToHideOnSearch: [categoryTitle]
    }
    LoadingScreenController { id: loading; loadScreenArea: pagesArea }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            TitleLabel { id: categoryTitle; objectName: "CategoryTitle"; singleLine: true; Layout.fillWidth: true }
            TitleLabel { id: searchHeading; term: "Cards/SEARCH_RESULTS"; singleLine: true; visible: false; Layout.fillWidth: true }
            IconButton { id: flip; objectName: "FlipAll"; term: "Cards/FLIP_ALL"; icon: Icons.flip }
            IconButton {
                id: flags

                objectName: "ToggleFlags"
                term: "Cards/SHOW_TAGS"
                icon: Icons.eye

                Icon { id: flagsOff; anchors.centerIn: parent; source: Icons.eyeOff; color: Theme.text; visible: false }
            }
            IconButton {
                id: sortFilter

                objectName: "CollectionSortFilter"
                term: "Cards/SORT_FILTER"
                icon: Icons.filter
                visible: gridRoot.showsSortFilter

                HighlightToggle { id: highlight; highlightObjectsOn: [filterDot] }
                Rectangle { id: filterDot; width: 24; height: 24; radius: 12; color: Theme.accent; anchors { right: parent.right; top: parent.top; margins: 24 } visible: false }
            }
        }

        SearchBox { id: search; objectName: "CollectionSearch"; placeholderTerm: "Cards/SEARCH"; Layout.fillWidth: true; Layout.preferredHeight: Theme.buttonHeight }

        PreviewScrollbarTemplate { id: quickScroll; objectName: "CategoryStrip"; visible: false; Layout.fillWidth: true }

        Item {
            id: pagesArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            SnapScrollView {
                id: pages

                objectName: "CategoryPages"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: handle.left; rightMargin: Theme.gapSmall }
                outsideCellCount: 1
                hideOutsideCells: true
                spacing: Theme.gap
                cellTemplate: CollectionCategoryCellTemplate { width: pages.width; height: pages.height }
            }
            ReleaseScrollbarTemplate { id: handle; anchors { right: parent.right; top: parent.top; bottom: parent.bottom } }
            SearchHistoryPanelTemplate { objectName: "CollectionSearchHistory"; anchors.fill: parent; z: 1; searchbar: search.searchbar }
            EmptyState { id: noItems; objectName: "NoItems"; icon: Icons.cards; term: "Cards/No Cards"; detailTerm: "Cards/NO_CARDS_DETAIL"; anchors.centerIn: parent; visible: false }
        }
    }
}
