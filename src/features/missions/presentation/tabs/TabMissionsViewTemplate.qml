import QtQuick
import QtQuick.Layouts
import Vexlin

// The list of one mission tab: the time left in its period, then its missions, each in the look that fits
// it, or what it says when it has none.
Item {
    id: list

    property string emptyTerm: "Missions/NO_MISSIONS"

    objectName: "MissionTabList"
    anchors.fill: parent ? parent : undefined
    visible: false

    TabMissionsView {
        title: heading
        timer: countdown
        listRoot: rows
        emptyRoot: empty
        myRecycleScrollView: rows
        defaultMissionItemDefinition: plain
        missionItemDefinitions: [ready, firstStep, daily, weekly]
    }

    // The looks, the first that fits a mission first.
    TabMissionItemDefinitionSO {
        id: ready

        objectName: "ReadyLook"

        myFilter: TabMissionFilterData { missionStatus: 1 }
        itemBaseView: TabMissionItemBaseTemplate {}
        expansionView: TabMissionExpansionTemplate {}
        footerView: TabMissionFooterTemplate {}
        backgroundTint: Theme.accentSoft
        outlineTint: Theme.success
    }
    TabMissionItemDefinitionSO {
        id: firstStep

        objectName: "FirstStepLook"

        myFilter: TabMissionFilterData { isFUTE: true }
        itemBaseView: TabMissionItemBaseTemplate {}
        expansionView: TabMissionExpansionTemplate {}
        footerView: TabMissionFooterTemplate {}
        backgroundTint: Theme.raised
        outlineTint: Theme.gold
    }
    TabMissionItemDefinitionSO {
        id: daily

        objectName: "DailyLook"

        myFilter: TabMissionFilterData { missionPeriodicity: 1 }
        itemBaseView: TabMissionItemBaseTemplate {}
        expansionView: TabMissionExpansionTemplate {}
        footerView: TabMissionFooterTemplate {}
        backgroundTint: Theme.raised
        outlineTint: Theme.accentLight
    }
    TabMissionItemDefinitionSO {
        id: weekly

        objectName: "WeeklyLook"

        myFilter: TabMissionFilterData { missionPeriodicity: 2 }
        itemBaseView: TabMissionItemBaseTemplate {}
        expansionView: TabMissionExpansionTemplate {}
        footerView: TabMissionFooterTemplate {}
        backgroundTint: Theme.raised
        outlineTint: Theme.gem
    }
    TabMissionItemDefinitionSO {
        id: plain

        objectName: "PlainLook"

        itemBaseView: TabMissionItemBaseTemplate {}
        expansionView: TabMissionExpansionTemplate {}
        footerView: TabMissionFooterTemplate {}
        backgroundTint: Theme.raised
        outlineTint: Theme.textMuted
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true

            CaptionLabel { id: heading; objectName: "MissionsExpiry"; color: Theme.textSecondary; singleLine: true }
            CaptionLabel { id: time; objectName: "MissionsExpiryTime"; textStyle: Theme.captionStrong; singleLine: true; Layout.fillWidth: true; TimerView { id: countdown; timeRemaining: time } }
        }
        RecycleListTemplate {
            id: rows

            objectName: "MissionList"
            spacing: Theme.gap
            cellTemplate: TabMissionItemTemplate {}
            visible: false
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Item {
        id: empty

        objectName: "MissionsEmpty"
        anchors.fill: parent
        visible: false

        EmptyState { term: list.emptyTerm; icon: Icons.mission }
    }
}
