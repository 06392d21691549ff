import QtQuick
import Vexlin

// One contest of the upcoming list; a tap opens its details.
AutoScrollCell {
    id: cell

    objectName: "UpcomingContest"
    width: parent ? parent.width : 1029
    height: 600

    UpcomingContestView { contestInfoView: info.controller; seeDetailsButton: open }

    PanelButton {
        id: open

        objectName: "SeeDetails"
        anchors.fill: parent
        padding: Theme.padding
        spacing: Theme.gap

        ContestInfoTemplate { id: info; width: parent ? parent.width : 0 }
    }
}
