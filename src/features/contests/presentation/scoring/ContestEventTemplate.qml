import QtQuick
import QtQuick.Layouts
import Vexlin

// One scoring event of the lineup: who did what and when, and the points it gave.
AutoScrollCell {
    id: cell

    objectName: "ContestEvent"
    width: parent ? parent.width : 1029
    height: 180

    ContestEventView { pointsText: points; descriptionText: description; timeText: time; playerEventTypeNamings: namings }
    ContestPlayerEventNamings { id: namings }

    Panel {
        anchors.fill: parent

        HStack {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                Label { id: description; objectName: "EventDescription"; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: time; objectName: "EventTime"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            }
            HeadingLabel { id: points; objectName: "EventPoints"; singleLine: true; Layout.alignment: Qt.AlignVCenter }
        }
    }
}
