import QtQuick
import QtQuick.Layouts
import Vexlin

// A switch row of the older settings screen. The row is one button, and the screen sets what it shows, so a
// state set by the screen is never heard as a tap.
Item {
    id: rowObject

    property alias term: label.term
    // A row under a master switch reads lighter than the rows of the screen's own settings.
    property bool minor: false
    readonly property alias item: logic

    objectName: term
    implicitHeight: Theme.rowHeight
    Layout.fillWidth: true

    AppSettingToggleItem { id: logic; button: tap; goldFoil: on }

    DesignButton {
        id: tap

        anchors.fill: parent
        Accessible.role: Accessible.CheckBox
        Accessible.name: label.text
        Accessible.checked: on.visible

        PressTint { anchors.fill: parent; pressed: tap.pressed }
        Label { id: label; anchors { left: parent.left; right: track.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.padding; rightMargin: Theme.gap } textStyle: rowObject.minor ? Theme.body : Theme.bodyStrong; singleLine: true }
        SwitchTrack { id: track; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.padding } isOn: on.visible; pressed: tap.pressed }
        Item { id: on; visible: true }
    }
}
