import QtQuick
import Vexlin

// A paged list of one owner's cards that can be drawn as rows or as a grid, pulled to refresh and edited.
// Code drives it through `controller`; the mode button in the top right asks for the other look.
Item {
    id: cards

    readonly property alias controller: controller
    readonly property alias modeButton: modeButton

    PagedRemovableCollectiblesController {
        id: controller
        viewModeButton: modeButton
        viewModeButtonIcon: modeButton.image
        collectiblesViews: [
            ModeView { viewMode: ViewMode.LIST; view: listView; refreshPanel: listRefresh.panel; icon: Icons.list },
            ModeView { viewMode: ViewMode.GRID; view: gridView; refreshPanel: gridRefresh.panel; icon: Icons.grid; pageCount: 60 }
        ]
    }

    Item {
        id: listArea
        objectName: "CardRows"
        anchors { fill: parent; topMargin: Theme.touchTarget + Theme.gapSmall }

        PagedRemovableCollectiblesView { id: listView; scrollView: listScroll; content: listScroll; noItemsMark: listEmpty }
        AutoScrollView {
            id: listScroll
            anchors.fill: parent
            layout: AutoScrollView.VerticalList
            spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
            buffer: Theme.gapHuge
            cellTemplate: RemovableCollectibleListCellTemplate {}

            Item {}
        }
        PullRefreshPanelTemplate { id: listRefresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: listScroll }
        EmptyState { id: listEmpty; objectName: "NoCards"; icon: Icons.cards; term: "Cards/NO_CARDS"; visible: false }
    }
    Item {
        id: gridArea
        objectName: "CardGrid"
        anchors { fill: parent; topMargin: Theme.touchTarget + Theme.gapSmall }

        PagedRemovableCollectiblesView { id: gridView; scrollView: gridScroll; content: gridScroll; noItemsMark: gridEmpty }
        AutoScrollView {
            id: gridScroll
            anchors.fill: parent
            layout: AutoScrollView.VerticalGrid
            spacing: Qt.vector2d(Theme.gap, Theme.gap)
            buffer: Theme.gapHuge
            centerContent: true
            cellTemplate: RemovableCollectibleGridCellTemplate {}

            Item {}
        }
        PullRefreshPanelTemplate { id: gridRefresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: gridScroll }
        EmptyState { id: gridEmpty; objectName: "NoCards"; icon: Icons.cards; term: "Cards/NO_CARDS"; visible: false }
    }
    IconButton {
        id: modeButton
        objectName: "ViewMode"
        anchors { right: parent.right; top: parent.top }
        term: "Cards/VIEW_MODE"
        icon: Icons.grid
        visible: false
    }
}
