import QtQuick
import QtQuick.Layouts
import Vexlin

// One button of the home activity row: the feature's icon over its title and what waits there. A lit
// button has something to claim; the small mark in its corner means its details can be opened.
DesignButton {
    id: control

    width: 326
    height: 220
    texts: [title, count]
    icons: [glyph, info]

    Accessible.name: title.text

    Rectangle {
        id: face

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
        border.width: Theme.hairline
        border.color: control.highlighted ? Theme.accent : Theme.outline
        scale: control.pressed ? Theme.pressedScale : 1
        opacity: control.usable ? 1 : Theme.disabledOpacity

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

        PressTint { pressed: control.pressed; radius: face.radius }
        IconSlot {
            id: info

            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            size: Theme.iconMedium
            tint: Theme.textSecondary
        }
        VStack {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            spacing: Theme.gapSmall

            IconSlot { id: glyph; size: Theme.iconLarge; tint: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            Label { id: title; singleLine: true; centered: true; autoSize: true; Layout.fillWidth: true }
            CaptionLabel {
                id: count

                singleLine: true
                centered: true
                color: control.highlighted ? Theme.accent : Theme.textSecondary
                Layout.fillWidth: true
            }
        }
    }
}
