import QtQuick
import QtQuick.Layouts
import Vexlin

// A line of the tray: a progress text, a meter, and a claim or restart button.
VStack {
    readonly property alias logic: logic
    readonly property alias meter: meter.controller
    readonly property alias text: line

    objectName: "ObjectiveProgress"
    width: parent ? parent.width : 1029
    spacing: Theme.gapSmall

    ObjectiveProgressPanel {
        id: logic

        objectiveProgressText: line
        objectiveProgressMeter: meter.controller
        objectiveProgressButtonRoot: action
        objectiveProgressButton: action
        objectivesDividerObject: divider
    }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        Label { id: line; objectName: "ProgressText"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        ClaimButton { id: action; objectName: "ProgressAction"; compact: true; visible: false }
    }
    MeterTemplate { id: meter; showsCount: true; Layout.fillWidth: true }
    Divider { id: divider; visible: false; Layout.fillWidth: true }
}
