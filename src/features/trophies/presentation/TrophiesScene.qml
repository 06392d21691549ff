import QtQuick
import QtQuick.Layouts
import Vexlin

// A collector's trophy case: their earned trophies, newest first, with a search by name. Pull down to load
// them again; tap one to see it large.
Canvas {
    id: sheet

    objectName: "TrophiesCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Art"
        anchors.fill: parent

        Item {
            objectName: "TrophyCollection"
            anchors.fill: parent

            TrophyCollectionController { selectionController: picker }
            TrophiesSelectionController {
                id: picker

                loadingScreen: loading
                scrollView: grid.view
                sortFilterView: bar.controller
                noItemsMark: nothing
                view: collectionView
                pullRefreshPanel: pull.panel
            }
            TrophyCollectionView { id: collectionView; noTrophiesText: nobody }
            LoadingScreenController { id: loading; loadScreenArea: grid }
        }
    }

    SortFilterBarTemplate {
        id: bar

        objectName: "TrophySearch"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
    }
    AutoGridTemplate {
        id: grid

        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
        view.objectName: "TrophyGrid"
        view.centerContent: true
        view.spacing: Qt.vector2d(Theme.gap, Theme.gap)
        view.cellTemplate: AutoScrollCell {
            width: 300
            height: 300
            attach: slot
            Item { id: slot; anchors.fill: parent }
        }
    }
    PullRefreshPanelTemplate {
        id: pull

        anchors { horizontalCenter: grid.horizontalCenter; top: grid.top }
        scrollRect: grid.view
    }
    Item {
        id: nothing

        objectName: "NoTrophiesFound"
        anchors.fill: grid
        visible: false

        EmptyState { id: nobody; term: "Awards/NO_TROPHIES"; icon: Icons.trophy }
    }
}
