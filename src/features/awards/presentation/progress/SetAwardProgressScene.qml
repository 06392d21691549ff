import QtQuick
import QtQuick.Layouts
import Vexlin

// Award progress: each set's award and how many of its cards the user owns, searched by title, under the
// awards waiting to be claimed. A row opens its set.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        SetAwardProgressController {
            scrollView: grid.view
            view: progressView
            loadingScreen: loading
            pullRefreshPanel: pull.panel
            awardsPanel: awards.controller
            canvas: sheet
        }
        SetAwardProgressView {
            id: progressView

            sortButton: sortFilter
            trophiesButton: trophies
            searchbar: search.searchbar
            noResultsRoot: empty
        }
        LoadingScreenController { id: loading; loadScreenArea: listArea }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        ClaimableAwardsPanelTemplate { id: awards; visible: false; Layout.fillWidth: true }

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            SearchBox { id: search; objectName: "AwardSearch"; placeholderTerm: "Awards/SEARCH"; Layout.fillWidth: true }
            IconButton { id: sortFilter; objectName: "AwardSortFilter"; term: "Sets/SORT_FILTER"; icon: Icons.filter }
            IconButton { id: trophies; objectName: "Trophies"; term: "Awards/TROPHIES"; icon: Icons.trophy }
        }

        Item {
            id: listArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoGridTemplate {
                id: grid

                anchors.fill: parent
                view.cellTemplate: SetAwardProgressItemTemplate {}
            }
            PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: grid.view }
            EmptyState { id: empty; objectName: "NoAwards"; icon: Icons.award; term: "Awards/NO_RESULTS"; detailTerm: "Awards/NO_RESULTS_DETAIL"; visible: false }
        }
    }
}
