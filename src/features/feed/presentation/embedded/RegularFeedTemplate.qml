import QtQuick
import QtQuick.Layouts
import Vexlin

// The comment feed that a screen embeds: a search over the loaded posts, the sort and filter button and the
// feed panel. Its screen sets `feedType` (0 trade, 1 articles, 2 contests, 3 campaigns) and binds
// `controller` to its source.
Item {
    id: embedded

    readonly property alias controller: regular
    readonly property alias panel: feedPanel
    property alias feedType: regular.feedType
    property alias pageCount: regular.pageCount
    property alias postTerm: feedPanel.postTerm

    RegularFeedController { id: regular; feedController: feedPanel.controller; sortFilterController: sorting }
    FeedSortFilterController { id: sorting; filterButton: sortButton }

    HStack {
        id: bar

        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gap

        SearchBox { id: search; objectName: "FeedSearch"; Layout.fillWidth: true }
        IconButton { id: sortButton; objectName: "FeedSortFilter"; term: "Common/Filter"; icon: Icons.filter }
    }

    FeedPanelTemplate {
        id: feedPanel

        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        searchBar: search.searchbar
    }
}
