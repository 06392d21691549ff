import QtQuick
import QtQuick.Layouts
import Vexlin

// The home module of the rate-the-app prompt, under a heading, while the prompt waits for an answer.
Item {
    id: module

    objectName: "RateAndReviewModule"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    RateAndReviewModule {
        content: column
        panelTemplate: RateAndReviewModulePanelTemplate {}
        panelAttach: plate
    }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        SectionHeader { term: "Home/SPOTLIGHT_ANNOUNCEMENTS"; Layout.fillWidth: true }
        Panel { id: plate; objectName: "RateAndReview"; highlighted: true; Layout.fillWidth: true; Layout.preferredHeight: 940 }
    }
}
