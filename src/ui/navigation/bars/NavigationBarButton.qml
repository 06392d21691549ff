import QtQuick
import Vexlin

// A button of the bottom bar: an icon over its name, in the accent while its feature is on screen.
DesignButton {
    id: control

    property alias icon: glyph.source
    // The width that the name takes at full size.
    readonly property real textWidth: caption.implicitWidth
    readonly property color tint: highlighted ? Theme.accent : usable ? Theme.textSecondary : Theme.textMuted

    implicitWidth: Theme.touchTarget * 1.6
    implicitHeight: Theme.barHeight
    texts: [caption]
    icons: [glyph]

    PressTint { anchors.fill: parent; pressed: control.pressed; radius: Theme.radius }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gapTiny
        opacity: control.usable ? 1 : Theme.disabledOpacity

        IconSlot { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; tint: control.tint; size: Theme.iconLarge }
        CaptionLabel {
            id: caption

            width: control.width - Theme.gapSmall
            text: control.text
            color: control.tint
            centered: true
            singleLine: true
            // A long name, as some languages have, shrinks before it is cut.
            autoSize: true
        }
    }
}
