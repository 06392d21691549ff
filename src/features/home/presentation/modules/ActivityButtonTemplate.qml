import QtQuick
import QtQuick.Layouts
import Vexlin

// One button of the home activity row: the feature's icon over its title and what waits there. A lit
// button has something to claim; the small mark in its corner means its details can be opened.
DesignButton {
    id: control

    // What a second line of the title adds, and the height the button then needs to keep its icon level with
    // its neighbours' and its words inside its margins.
    readonly property real secondLine: title.contentHeight - title.contentHeight / Math.max(title.lineCount, 1)
    readonly property real neededHeight: stack.implicitHeight + secondLine + 2 * Theme.gap

    objectName: "ActivityButton"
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
        // A title too long for the button takes a second line before it is drawn smaller; the row then makes every
        // button as tall as that one. The icon stays where a one-line title centres it, so that a row stays level.
        VStack {
            id: stack

            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
                margins: Theme.gap
                topMargin: (face.height - stack.implicitHeight + control.secondLine) / 2
            }
            spacing: Theme.gapSmall

            IconSlot { id: glyph; size: Theme.iconLarge; tint: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            Label {
                id: title

                centered: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 1
                autoSize: true
                Layout.fillWidth: true
            }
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
