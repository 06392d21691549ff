import QtQuick
import QtQuick.Layouts
import Vexlin

// The bar over a list: a search field, the sort/filter button with a dot while a filter is on, and the name
// of the filter in force. The list gives `controller` its two kinds of empty look.
VStack {
    id: bar

    readonly property alias controller: controller

    spacing: Theme.gapSmall

    SortFilterView {
        id: controller
        searchbar: search.searchbar
        sortFilterButton: sortFilter
        filterNameText: filterName
        sortFilterHighlight: highlight
    }
    HighlightToggle { id: highlight; highlightObjectsOn: [dot] }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        SearchBox { id: search; objectName: "Search"; Layout.fillWidth: true }
        IconButton {
            id: sortFilter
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
    // The filter in force, marked as one, and only while there is one to name.
    HStack {
        spacing: Theme.gapTiny
        visible: filterName.text !== ""
        Layout.fillWidth: true

        Icon { source: Icons.filter; size: Theme.iconSmall; color: Theme.textSecondary; Layout.alignment: Qt.AlignVCenter }
        CaptionLabel { id: filterName; objectName: "FilterName"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    }
}
