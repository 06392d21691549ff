import QtQuick
import QtQuick.Layouts
import Vexlin

// A filter or a category that a tap switches on. Chips that share a `group` exclude one another.
NamedToggle {
    id: control

    property alias icon: glyph.source
    readonly property color ink: isOn ? Theme.accentLight : Theme.textSecondary
    readonly property alias label: words

    implicitWidth: content.implicitWidth + 2 * Theme.padding
    implicitHeight: Theme.touchTarget
    // Chips in a row too short for them, as their names are in some languages, give up some of their margins and
    // then draw their names smaller, rather than running past the row's ends.
    Layout.minimumWidth: implicitWidth * 0.75

    Accessible.name: words.text

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: Theme.compactHeight

        Plate { radius: height / 2; highlighted: control.isOn; color: highlighted ? Theme.accentSoft : Theme.raised }
        PressTint { pressed: control.pressed; radius: height / 2 }
    }
    HStack {
        id: content

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Theme.padding)
        spacing: Theme.gapSmall

        Icon { id: glyph; size: Theme.iconMedium; tint: control.ink; visible: hasTexture }
        Label {
            id: words
            text: control.text
            textStyle: Theme.captionStrong
            color: control.ink
            singleLine: true
            autoSize: true
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
