import QtQuick
import Vexlin

// The contests' heat tab: the league's players ranked by heat, their tier's header above the first of each,
// paged in as the user scrolls.
Canvas {
    id: screen

    objectName: "HeatCanvas"

    LayoutPanel {}
    Backdrop {}

    HeatIndexLeaderboardController { canvas: screen; view: listView; refresh: pull; filter: tierFilter }
    HeatIndexLeaderboardView { id: listView; scrollView: list; content: list; noItemsMark: nothing; positionRemapping: positions }
    HeatIndexLeaderboardFilterView { id: tierFilter; filterButton: filterButton }
    StringRemapping {
        id: positions

        remapping: [
            { key: "goalkeeper", value: "GK" }, { key: "defender", value: "DF" },
            { key: "midfielder", value: "MF" }, { key: "forward", value: "FW" }
        ]
    }

    IconButton {
        id: filterButton

        objectName: "HeatTierFilter"
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: Theme.gapSmall }
        icon: Icons.filter
        term: "Common/Filter"
    }
    RecycleListTemplate {
        id: list

        objectName: "HeatIndexLeaderboard"
        anchors { left: parent.left; right: parent.right; top: filterButton.bottom; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gapSmall }
        cellTemplate: HeatIndexLeaderboardPlayerTemplate {}
        loadingScreen: listLoading
    }
    LoadingScreenController { id: listLoading; loadScreenArea: list; gameObjectsToHide: [list.loadingRow.content] }
    EmptyState { id: nothing; objectName: "NoHeatPlayers"; visible: false; icon: Icons.fire; term: "Contests/NO_HEAT_PLAYERS" }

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
