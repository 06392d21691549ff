import QtQuick
import QtQuick.Layouts
import Vexlin

// A box with a label beside it: the shape of a check box and of a radio button.
NamedToggle {
    id: control

    readonly property alias label: words
    readonly property alias box: box

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight)

    Accessible.name: words.text

    HStack {
        id: row

        anchors.fill: parent
        spacing: Theme.gap + Theme.gapTiny

        Rectangle {
            id: box

            width: 66
            height: 66
            color: control.isOn ? Theme.accent : "transparent"
            border.width: control.isOn ? 0 : Theme.stroke
            border.color: Theme.outlineStrong

            PressTint { pressed: control.pressed; anchors.margins: -Theme.gap; radius: width / 2 }
        }
        Label {
            id: words
            text: control.text
            visible: text !== ""
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
