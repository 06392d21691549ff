import QtQuick
import Vexlin

// A round button with only an icon. Its `term` is not shown: it is the name that assistive tools speak.
DesignButton {
    id: control

    property alias icon: glyph.source
    property alias iconSize: glyph.size
    property color iconColor: highlighted ? Theme.accent : Theme.text
    // Puts a disc behind the icon, for use over pictures or beside a field.
    property bool filled: false
    readonly property alias image: glyph

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    icons: [glyph]

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - Theme.gapSmall
        height: width
        radius: width / 2
        color: !control.filled ? "transparent" : control.highlighted ? Theme.accentSoft : Theme.control
        opacity: control.usable ? 1 : Theme.disabledOpacity

        PressTint { pressed: control.pressed; radius: parent.radius }
        IconSlot { id: glyph; anchors.centerIn: parent; tint: control.iconColor }
    }
}
