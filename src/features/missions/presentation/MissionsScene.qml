import QtQuick
import QtQuick.Layouts
import Vexlin

// The missions: a tab for each kind, the selected tab's missions and when they expire.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        MissionsSceneController {
            canvas: sheet
            tabs: [claimable, daily, weekly, monthly, firstSteps]
            claimableMissionSO: claimable
            tabParent: tabRow
            tabTemplate: BadgedTabTemplate {}
            itemParent: list.column
            itemTemplate: MissionItemTemplate {}
            emptyRoot: empty
            emptyText: emptyState.label
            loadingRoot: loading
            expiryRoot: expiry
            expiryTimer: timer
        }
        TimerView { id: timer; timeRemaining: expiry }

        TabMissionSO { id: claimable; titleTerm: "Missions/CLAIMABLE"; emptyTerm: "Missions/NO_CLAIMABLE"; bothFUTEAndNormal: true; missionStatus: 1 }
        TabMissionSO { id: daily; titleTerm: "Missions/DAILY"; emptyTerm: "Missions/NO_MISSIONS"; missionPeriodicity: 1; showsExpiry: true }
        TabMissionSO { id: weekly; titleTerm: "Missions/WEEKLY"; emptyTerm: "Missions/NO_MISSIONS"; missionPeriodicity: 2; showsExpiry: true }
        TabMissionSO { id: monthly; titleTerm: "Missions/MONTHLY"; emptyTerm: "Missions/NO_MISSIONS"; missionPeriodicity: 3; showsExpiry: true }
        TabMissionSO { id: firstSteps; titleTerm: "Missions/FIRST_STEPS"; emptyTerm: "Missions/NO_FIRST_STEPS"; isFUTE: true }
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        ScrollRect {
            objectName: "MissionTabs"
            horizontal: true
            vertical: false
            content: tabRow
            implicitHeight: Theme.touchTarget
            clip: true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            data: HStack { id: tabRow; spacing: Theme.gapSmall }
        }
        CaptionLabel {
            id: expiry

            objectName: "MissionsExpiry"
            color: Theme.textSecondary
            singleLine: true
            visible: false
            Layout.leftMargin: Theme.margin
            Layout.fillWidth: true
        }
        ScrollPage {
            id: list

            objectName: "MissionList"
            anchors.fill: undefined
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Item {
        id: empty

        objectName: "MissionsEmpty"
        anchors { fill: parent; topMargin: 2 * Theme.touchTarget }
        visible: false

        EmptyState { id: emptyState; icon: Icons.mission }
    }

    LoadingState { id: loading; anchors.centerIn: parent; visible: false }
}
