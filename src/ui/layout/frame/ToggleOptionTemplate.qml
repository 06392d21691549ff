import QtQuick
import Vexlin

// One option of a toggle block: a round box and its title, the box filled while the option is on.
ComplexToggle {
    id: option

    titleText: words
    onObjects: [tick]
    implicitHeight: Theme.touchTarget

    Accessible.role: Accessible.CheckBox
    Accessible.name: words.text
    Accessible.checkable: true
    Accessible.checked: isOn

    PressTint { pressed: option.pressed; radius: Theme.radiusSmall }
    Rectangle {
        id: box

        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapSmall }
        width: 66
        height: 66
        radius: width / 2
        color: option.isOn ? Theme.accent : "transparent"
        border.width: option.isOn ? 0 : Theme.stroke
        border.color: Theme.outlineStrong

        Icon { id: tick; anchors.centerIn: parent; source: Icons.check; size: Theme.iconMedium; color: Theme.textOnAccent; visible: false }
    }
    Label {
        id: words

        anchors { left: box.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        singleLine: true
    }
}
