import QtQuick
import QtQuick.Layouts
import Vexlin

// The missions: a tab for each kind, the open tab's missions and when they expire.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        MissionsSceneController { canvas: sheet; updateOnCanvasBecomeVisible: false; tabBarIntegrationController: tabs }

        TabMissionSO { id: claimable; objectName: "ClaimableMissions"; title: "Missions/CLAIMABLE"; hideIfEmpty: true; tabFilter: TabMissionFilterData { bothFUTEAndNormal: true; missionStatus: 1 } }
        TabMissionSO { id: daily; objectName: "DailyMissions"; title: "Missions/DAILY"; interactiveIfEmpty: true; titleText: TabMissionSO.THESE_MISSIONS_WILL_EXPIRE_IN; tabFilter: TabMissionFilterData { missionPeriodicity: 1 } }
        TabMissionSO { id: weekly; objectName: "WeeklyMissions"; title: "Missions/WEEKLY"; interactiveIfEmpty: true; titleText: TabMissionSO.THESE_MISSIONS_WILL_EXPIRE_IN; tabFilter: TabMissionFilterData { missionPeriodicity: 2 } }
        TabMissionSO { id: monthly; objectName: "MonthlyMissions"; title: "Missions/MONTHLY"; hideIfEmpty: true; titleText: TabMissionSO.THESE_MISSIONS_WILL_EXPIRE_IN; tabFilter: TabMissionFilterData { missionPeriodicity: 3 } }
        TabMissionSO { id: firstSteps; objectName: "FirstStepMissions"; title: "Missions/FIRST_STEPS"; hideIfEmpty: true; tabFilter: TabMissionFilterData { isFUTE: true } }
    }

    ColumnLayout {
        id: tabArea

        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        BaseTabBarIntegrationController {
            id: tabs

            tabBar: strip.controller
            tabViewportAttach: views
            requestedTabs: [
                TabDataContainer { tabSO: claimable; hideIfEmpty: true; tabViewController: TabMissionsTabTemplate { claimableTab: claimable; emptyTerm: "Missions/NO_CLAIMABLE" } },
                TabDataContainer { tabSO: daily; tabViewController: TabMissionsTabTemplate { claimableTab: claimable } },
                TabDataContainer { tabSO: weekly; tabViewController: TabMissionsTabTemplate { claimableTab: claimable } },
                TabDataContainer { tabSO: monthly; hideIfEmpty: true; tabViewController: TabMissionsTabTemplate { claimableTab: claimable } },
                TabDataContainer { tabSO: firstSteps; hideIfEmpty: true; tabViewController: TabMissionsTabTemplate { claimableTab: claimable; emptyTerm: "Missions/NO_FIRST_STEPS" } }
            ]
        }

        TabStripTemplate {
            id: strip

            objectName: "MissionTabs"
            inset: Theme.margin
            Layout.fillWidth: true
        }
        Item { id: views; objectName: "MissionTabViews"; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
