import QtQuick
import QtQuick.Layouts
import Vexlin

// The bar over the joined contests: the chosen progress filter and the button that opens the sort and
// filter popup, with a dot while the list is narrowed.
HStack {
    id: bar

    readonly property alias controller: logic

    objectName: "JoinedContestsFilter"
    spacing: Theme.gapSmall

    JoinedContestsFilterView {
        id: logic

        filterButton: open
        filterNameText: name
        sortFilterHighlight: highlight
        filtersNames: [
            JoinedContestsNaming { type: 0; name: "Contests/FILTER_ALL" },
            JoinedContestsNaming { type: 1; name: "Contests/FILTER_IN_PROGRESS" },
            JoinedContestsNaming { type: 2; name: "Contests/FILTER_COMPLETED" }
        ]
        sortsNames: [
            JoinedContestsNaming { type: 0; name: "Contests/SORT_NEWEST" },
            JoinedContestsNaming { type: 1; name: "Contests/SORT_OLDEST" }
        ]
    }
    HighlightToggle { id: highlight; highlightObjectsOn: [dot] }

    Label { id: name; objectName: "JoinedContestsFilterName"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
    IconButton {
        id: open

        objectName: "JoinedContestsSortFilter"
        term: "Common/SORT_FILTER"
        icon: Icons.filter

        Rectangle {
            id: dot

            anchors { right: parent.right; top: parent.top; margins: Theme.gap }
            width: 24
            height: 24
            radius: 12
            color: Theme.accent
            visible: false
        }
    }
}
