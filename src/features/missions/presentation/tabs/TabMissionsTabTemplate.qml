import QtQuick
import Vexlin

// The view of one mission tab: its controller, the list it makes once missions come, a pull to fetch them
// again and an overlay while they load.
Item {
    id: tab

    property QtObject claimableTab
    property string emptyTerm: "Missions/NO_MISSIONS"

    anchors.fill: parent ? parent : undefined

    TabMissionsController {
        claimableMissionSO: tab.claimableTab
        missionViewTemplate: TabMissionsViewTemplate { emptyTerm: tab.emptyTerm }
        viewParent: tab
        loadingScreen: loading
        refreshPanel: pull.panel
    }

    PullRefreshPanelTemplate { id: pull; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
    LoadingState { id: loading; anchors.centerIn: parent; visible: false }
}
