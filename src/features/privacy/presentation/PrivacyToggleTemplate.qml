import QtQuick
import QtQuick.Layouts
import Vexlin

// One consent: the group's name and what it means, with its check box.
ComplexToggle {
    id: option

    visible: false
    titleText: name
    bodyText: meaning
    checkbox: box
    onObjects: [tick]
    implicitHeight: Math.max(Theme.touchTarget, words.implicitHeight + Theme.gap)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: name.text
    Accessible.checkable: true
    Accessible.checked: isOn

    PressTint { pressed: option.pressed; radius: Theme.radiusSmall }
    VStack {
        id: words

        anchors { left: parent.left; right: box.left; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        spacing: Theme.gapTiny

        Label { id: name; objectName: "Name"; richText: false; textStyle: Theme.bodyStrong }
        CaptionLabel { id: meaning; objectName: "Meaning"; richText: false; color: Theme.textSecondary; visible: text !== "" }
    }
    Rectangle {
        id: box

        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
        width: 66
        height: 66
        radius: Theme.radiusSmall
        color: option.isOn ? Theme.accent : "transparent"
        border.width: option.isOn ? 0 : Theme.stroke
        border.color: Theme.outlineStrong

        Icon { id: tick; anchors.centerIn: parent; source: Icons.check; size: Theme.iconMedium; color: Theme.textOnAccent; visible: false }
    }
}
