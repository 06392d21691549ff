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
    // A title too long for the tab takes a second line before it is drawn smaller, so that the tabs of a bar
    // keep one size of type. A count that shows keeps its room at the title's end.
    Label {
        id: words

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: Theme.gapSmall
            rightMargin: Theme.gapSmall + (badge.shownWidth > 0 ? badge.shownWidth + Theme.gapTiny : 0)
        }
        textStyle: Theme.button
        centered: true
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
        autoSize: true
    }
    ActivityBadgeTemplate {
        id: badge

        // At the end of the title's longest line, in the room the title leaves for it.
        anchors {
            top: parent.top
            topMargin: Theme.gapSmall
            left: words.left
            leftMargin: (words.width + words.contentWidth) / 2 + Theme.gapTiny + (shownWidth - width) / 2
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
