import QtQuick
import Vexlin

// A paged list of one owner's cards under a search and sort/filter bar, as rows, as a grid or as small icons.
// An empty list says so; a search or filter without matches says that instead. Cards start at the top of
// their area, however few there are.
Item {
    id: cards

    readonly property alias controller: controller
    readonly property alias bar: bar
    // The cells of each mode, for a screen whose cards carry more.
    property Component listCellTemplate: RemovableCollectibleListCellTemplate {}
    property Component gridCellTemplate: RemovableCollectibleGridCellTemplate {}
    property Component iconsCellTemplate: RemovableCollectibleGridCellTemplate { width: 200; height: 278 }

    FilteredPagedRemovableCollectiblesController {
        id: controller
        viewModeButton: modeButton
        viewModeButtonIcon: modeButton.image
        collectiblesViews: [
            ModeView { viewMode: ViewMode.LIST; view: listView; refreshPanel: listRefresh.panel; icon: Icons.list },
            ModeView { viewMode: ViewMode.GRID; view: gridView; refreshPanel: gridRefresh.panel; icon: Icons.grid; pageCount: 60 },
            ModeView { viewMode: ViewMode.ICONS; view: iconsView; refreshPanel: iconsRefresh.panel; icon: Icons.gridDense; pageCount: 90 }
        ]
    }

    SortFilterBarTemplate {
        id: bar
        anchors { left: parent.left; right: modeButton.visible ? modeButton.left : parent.right; top: parent.top; rightMargin: modeButton.visible ? Theme.gapSmall : 0 }
        controller.noItemsMarks: [listNothing, gridNothing, iconsNothing]
        controller.noResultsFoundMarks: [listNoMatch, gridNoMatch, iconsNoMatch]
    }
    IconButton {
        id: modeButton
        objectName: "ViewMode"
        anchors { right: parent.right; top: parent.top }
        term: "Cards/VIEW_MODE"
        icon: Icons.grid
        visible: false
    }

    Item {
        id: listArea
        objectName: "CardRows"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }

        FilteredPagedRemovableCollectiblesView { id: listView; scrollView: listScroll; content: listScroll; noItemsMark: listEmpty; sortFilterView: bar.controller }
        AutoScrollView {
            id: listScroll
            anchors.fill: parent
            layout: AutoScrollView.VerticalList
            spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
            buffer: Theme.gapHuge
            cellTemplate: cards.listCellTemplate

            Item {}
        }
        PullRefreshPanelTemplate { id: listRefresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: listScroll }
        Item {
            id: listEmpty
            objectName: "NoCards"
            anchors.fill: parent
            visible: false

            EmptyState { id: listNothing; icon: Icons.cards; term: "Cards/NO_CARDS" }
            EmptyState { id: listNoMatch; objectName: "NoMatches"; icon: Icons.searchOff; term: "Cards/NO_MATCHES"; visible: false }
        }
    }
    Item {
        id: gridArea
        objectName: "CardGrid"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }

        FilteredPagedRemovableCollectiblesView { id: gridView; scrollView: gridScroll; content: gridScroll; noItemsMark: gridEmpty; sortFilterView: bar.controller }
        AutoScrollView {
            id: gridScroll
            anchors.fill: parent
            layout: AutoScrollView.VerticalGrid
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            buffer: Theme.gapHuge
            cellTemplate: cards.gridCellTemplate

            Item {}
        }
        PullRefreshPanelTemplate { id: gridRefresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: gridScroll }
        Item {
            id: gridEmpty
            objectName: "NoCards"
            anchors.fill: parent
            visible: false

            EmptyState { id: gridNothing; icon: Icons.cards; term: "Cards/NO_CARDS" }
            EmptyState { id: gridNoMatch; objectName: "NoMatches"; icon: Icons.searchOff; term: "Cards/NO_MATCHES"; visible: false }
        }
    }
    Item {
        id: iconsArea
        objectName: "CardIcons"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }

        FilteredPagedRemovableCollectiblesView { id: iconsView; scrollView: iconsScroll; content: iconsScroll; noItemsMark: iconsEmpty; sortFilterView: bar.controller }
        AutoScrollView {
            id: iconsScroll
            anchors.fill: parent
            layout: AutoScrollView.VerticalGrid
            spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
            buffer: Theme.gapHuge
            cellTemplate: cards.iconsCellTemplate

            Item {}
        }
        PullRefreshPanelTemplate { id: iconsRefresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: iconsScroll }
        Item {
            id: iconsEmpty
            objectName: "NoCards"
            anchors.fill: parent
            visible: false

            EmptyState { id: iconsNothing; icon: Icons.cards; term: "Cards/NO_CARDS" }
            EmptyState { id: iconsNoMatch; objectName: "NoMatches"; icon: Icons.searchOff; term: "Cards/NO_MATCHES"; visible: false }
        }
    }
}
