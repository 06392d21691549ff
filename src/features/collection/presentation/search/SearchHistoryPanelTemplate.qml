import QtQuick
import QtQuick.Layouts
import Vexlin

// The searches remembered for a search bar, shown under it while it has focus: pinned ones first, then the
// recent ones.
Item {
    id: history

    property int source: 0
    property alias searchbar: controller.searchbar
    readonly property alias controller: controller

    SearchHistoryPanel {
        id: controller

        source: history.source
        clearingOpensHistory: true
        closeButton: close
        itemTemplate: SearchHistoryItemTemplate {}
        itemParent: recent
        scrollView: scroll
        rootObjects: [sheet]
        noItemRoot: empty
        objectsToHideOnNoItems: [scroll]
        pinnedParent: pinned
        recentParent: recent
        pinnedRoot: pinnedHeader
        recentRoot: recentHeader
    }

    Panel {
        id: sheet

        objectName: "SearchHistory"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.min(parent.height, implicitHeight)
        visible: false
        padding: Theme.gap

        HStack {
            Layout.fillWidth: true

            CaptionLabel { term: "Search/SEARCH_HISTORY"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            IconButton { id: close; objectName: "CloseSearchHistory"; term: "Search/CLOSE_HISTORY"; icon: Icons.close }
        }
        ScrollRect {
            id: scroll

            content: lists
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(lists.implicitHeight, Theme.touchTarget * 6)

            VStack {
                id: lists

                width: scroll.width
                spacing: Theme.gapTiny

                OverlineLabel { id: pinnedHeader; term: "Search/PINNED_SEARCHES"; visible: false }
                VStack { id: pinned; objectName: "PinnedSearches"; spacing: Theme.gapTiny; Layout.fillWidth: true }
                OverlineLabel { id: recentHeader; term: "Search/RECENT_SEARCHES"; visible: false }
                VStack { id: recent; objectName: "RecentSearches"; spacing: Theme.gapTiny; Layout.fillWidth: true }
            }
        }
        CaptionLabel { id: empty; objectName: "NoSearchHistory"; term: "Search/NO_SEARCH_HISTORY"; color: Theme.textMuted; visible: false; Layout.fillWidth: true }
    }
}
