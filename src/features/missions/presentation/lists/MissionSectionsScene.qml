import QtQuick
import QtQuick.Layouts
import Vexlin

// The sectioned missions list: the missions ready to claim and the first steps above a section for each
// period, the permanent missions first.
Canvas {
    id: sheet

    objectName: "Canvas"
    // Over the bars, below the popups and the celebrations.
    sortOrder: 30

    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        MissionsController {
            loadingScreen: loading
            refreshPanel: pull.panel
            claimMissionsView: ready.view
            ftueMissionsView: firstSteps.view
            sectionParent: page.column
            missionsViewTemplate: MissionsSectionTemplate {}
        }
    }

    ScrollPage {
        id: page

        objectName: "MissionSections"
        spacing: Theme.gap

        MissionsSectionTemplate { id: ready; objectName: "ReadyMissions" }
        MissionsSectionTemplate { id: firstSteps; objectName: "FirstStepMissions" }
    }
    PullRefreshPanelTemplate {
        id: pull

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        scrollRect: page
    }

    LoadingState { id: loading; anchors.centerIn: parent; visible: false }
}
