import QtQuick
import Vexlin

// One tab of a screen's tab bar: its title, a line under the selected one, and its badge.
Item {
    Tab {
        button: face
        title: words
        highlight: underline
        activityRooster: badge.rooster
        deactivatedButtonPopup: face
        regularColor: Theme.textSecondary
        selectedColor: Theme.text
        changeColorOnSelect: true
    }

    Button {
        id: face

        anchors.fill: parent
        ButtonDepressedDetection {}
        DeactivatedButtonPopup {}

        PressTint { pressed: face.pressed; radius: Theme.radiusSmall }
    }
    Label {
        id: words

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapSmall }
        textStyle: Theme.button
        centered: true
        singleLine: true
        autoSize: true
    }
    ActivityBadgeTemplate {
        id: badge

        // Beside the title, however wide the tab, but never past its edge.
        anchors {
            top: parent.top
            topMargin: Theme.gapSmall
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: Math.min(words.implicitWidth / 2 + width / 2 + Theme.gapTiny, parent.width / 2 - width / 2 - Theme.gapSmall)
        }
        visible: false
    }
    Rectangle {
        id: underline

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
        height: Theme.stroke
        radius: height / 2
        color: Theme.accent
        visible: false
    }
}
