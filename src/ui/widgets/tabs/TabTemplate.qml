import QtQuick
import Vexlin

// One tab of a tab row: an icon over its title, a line under the selected one, and an activity badge. A tab
// whose feature is paused stays dim and explains itself when it is pressed.
Button {
    id: tab

    implicitWidth: 300
    implicitHeight: Theme.barHeight
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.PageTab
    Accessible.name: title.text

    Tab {
        button: tab
        title: title
        icon: glyph
        highlight: underline
        activityRooster: badge
        deactivatedButtonPopup: tab
        changeColorOnSelect: true
        regularColor: Theme.textSecondary
        selectedColor: Theme.accentLight
        defaultAlignmentDetails: [middleSeparator]
        leftAlignmentDetails: [firstSeparator]
    }
    ButtonDepressedDetection {}
    DeactivatedButtonPopup {}

    PressTint { pressed: tab.pressed; radius: Theme.radiusSmall }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapSmall
        spacing: Theme.gapTiny

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.iconMedium
            visible: false
        }
        Label {
            id: title
            width: parent.width
            textStyle: Theme.captionStrong
            color: Theme.textSecondary
            centered: true
            singleLine: true
            // A tab of an icon alone keeps its icon in the middle.
            visible: text !== ""
        }
    }

    Rectangle {
        id: underline
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(parent.width - 2 * Theme.gap, title.contentWidth + 2 * Theme.gap)
        height: 2 * Theme.hairline
        radius: height / 2
        color: Theme.accent
        visible: false
    }

    // Between tabs: none after the last one.
    Rectangle { id: middleSeparator; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: Theme.hairline; height: parent.height / 3; color: Theme.outline }
    Rectangle { id: firstSeparator; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: Theme.hairline; height: parent.height / 3; color: Theme.outline; visible: false }

    BadgeTemplate {
        id: badge
        anchors {
            verticalCenter: parent.verticalCenter
            left: parent.horizontalCenter
            leftMargin: title.contentWidth / 2 + Theme.gapSmall
        }
        visible: false
    }
}
