import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's news, newest first and twenty at a time: a search by title, filters by type, a pull to load
// again, and marking everything read while something is unread.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ArticleListController { view: listView }
        ArticleListView {
            id: listView

            searchbar: search.searchbar
            pullRefreshPanel: pull
            sortFilterButton: filterButton
            filterHighlight: highlight
            scrollView: list
            loadingScreen: listLoading
            articleTypeTitle: title
            noResultsFoundText: nothing
            markAllAsReadRoot: markAll
            markAllAsReadButton: markAll
        }
        LoadingScreenController { id: listLoading; loadScreenArea: list }
        HighlightToggle { id: highlight; highlightObjectsOn: [dot] }
    }

    VStack {
        id: head

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gapSmall

        HStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            SearchBox { id: search; objectName: "Search"; Layout.fillWidth: true }
            IconButton {
                id: filterButton

                objectName: "SortFilter"
                term: "Common/SORT_FILTER"
                icon: Icons.filter

                Rectangle {
                    id: dot

                    anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                    width: 24; height: 24; radius: 12
                    color: Theme.accent
                    visible: false
                }
            }
        }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            HeadingLabel { id: title; objectName: "ArticleListTitle"; singleLine: true; Layout.fillWidth: true }
            TextButton { id: markAll; objectName: "MarkAllRead"; compact: true; icon: Icons.checkAll; term: "News/MARK_ALL_READ" }
        }
    }

    AutoScrollView {
        id: list

        objectName: "Articles"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: ArticleListItemTemplate {}

        Item {}
    }
    EmptyState {
        id: nothing

        objectName: "NoArticles"
        visible: false
        icon: Icons.news
        term: "News/NO_RESULTS"
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: list.top }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: list
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
