import QtQuick
import QtQuick.Layouts
import Vexlin

// The body of an article list screen: the search bar, the filter button and its dot, the title, the list,
// the no-results text and the pull to load again. The screen gives the cells and the list's face.
Item {
    id: page

    property Component cellTemplate
    property bool markAllShown: true
    readonly property alias searchbar: search.searchbar
    readonly property alias pullRefreshPanel: pull
    readonly property alias sortFilterButton: filterButton
    readonly property alias filterDot: dot
    readonly property alias scrollView: list
    readonly property alias articleTypeTitle: title
    readonly property alias noResultsFoundText: nothing
    readonly property alias markAllAsReadButton: markAll

    anchors.fill: parent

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
            TextButton { id: markAll; objectName: "MarkAllRead"; visible: page.markAllShown; compact: true; icon: Icons.checkAll; term: "News/MARK_ALL_READ" }
        }
    }

    AutoScrollView {
        id: list

        objectName: "Articles"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: page.cellTemplate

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
