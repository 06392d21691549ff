import QtQuick
import Vexlin

// The first-time guide's skip button: a small pill at the top right, over the guide's tooltips and under the
// popups that confirm it. It keeps to the edge above the profile header's rows, clear of the name and the
// figures beneath it.
Canvas {
    objectName: "SkipButtonCanvas"
    sortOrder: 660

    SkipButtonController { skipButtonPanel: panel; skipButton: skip }

    Item {
        id: panel

        objectName: "SkipButtonPanel"
        anchors { top: parent.top; right: parent.right; topMargin: Theme.gapTiny; rightMargin: Theme.margin }
        width: skip.implicitWidth
        height: skip.implicitHeight

        SecondaryButton { id: skip; objectName: "SkipGuide"; term: "FTUE/SKIP_GUIDE"; compact: true; anchors.fill: parent }
    }
}
