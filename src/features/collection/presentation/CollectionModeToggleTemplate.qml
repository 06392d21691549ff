import QtQuick
import QtQuick.Layouts
import Vexlin

// One header mode of the collection: a tab that fills while it is the chosen one.
ComplexToggle {
    id: option

    titleText: words
    implicitHeight: Theme.touchTarget
    Layout.fillWidth: true

    Accessible.role: Accessible.PageTab
    Accessible.name: words.text
    Accessible.checkable: true
    Accessible.checked: isOn

    FlatBox {
        anchors.fill: parent
        radius: height / 2
        color: option.isOn ? Theme.accent : "transparent"

        PressTint { pressed: option.pressed; radius: parent.radius }
    }
    Label {
        id: words

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        centered: true
        singleLine: true
        textStyle: Theme.bodyStrong
        color: option.isOn ? Theme.textOnAccent : Theme.text
    }
}
