import QtQuick
import QtQuick.Layouts
import Vexlin

// A contest's score milestones: one meter over a strip of them that scrolls sideways once there are more
// than four.
VStack {
    id: root

    readonly property alias controller: logic

    objectName: "Milestones"
    spacing: Theme.gapSmall

    MilestonesView {
        id: logic

        milestonesContainer: strip
        milestoneTemplate: MilestoneTemplate {}
        scrollRect: scroller
        milestonesProgressMeter: meter.controller
        horizontalLayoutGroup: strip
    }

    MeterTemplate { id: meter; objectName: "MilestonesMeter"; term: "Contests/MILESTONES"; Layout.fillWidth: true }
    ScrollRect {
        id: scroller

        objectName: "MilestonesStrip"
        clip: true
        horizontal: false
        vertical: false
        content: strip
        Layout.fillWidth: true
        Layout.preferredHeight: 330

        HorizontalLayoutGroup { id: strip; spacing: Theme.gapSmall; height: scroller.height }
    }
}
