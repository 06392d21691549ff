import QtQuick
import QtQuick.Layouts
import Vexlin

// One remembered search: tapping it runs it again; the buttons pin or forget it.
Button {
    id: row

    objectName: "SearchHistoryItem"
    height: Theme.touchTarget
    Layout.fillWidth: true
    Accessible.name: term.text

    SearchHistoryItem {
        termText: term
        selectButton: row
        pinButton: pin
        removeButton: forget
        pinnedObjects: [pinnedMark]
        unpinnedObjects: [recentMark]
    }

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: row.pressed ? Theme.control : "transparent" }
    HStack {
        anchors { fill: parent; leftMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Item {
            implicitWidth: Theme.iconMedium
            implicitHeight: Theme.iconMedium

            Icon { id: pinnedMark; objectName: "PinnedMark"; anchors.centerIn: parent; source: Icons.pin; color: Theme.accent }
            Icon { id: recentMark; anchors.centerIn: parent; source: Icons.history; color: Theme.textMuted }
        }
        Label { id: term; objectName: "SearchTerm"; singleLine: true; Layout.fillWidth: true }
        IconButton { id: pin; objectName: "PinSearch"; term: "Search/TOGGLE_PIN"; icon: Icons.pin }
        IconButton { id: forget; objectName: "ForgetSearch"; term: "Search/FORGET_SEARCH"; icon: Icons.close }
    }
}
