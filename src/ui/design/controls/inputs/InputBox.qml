import QtQuick
import Vexlin

// A box to type in, with an optional icon. Its children, such as a button, go to its right end.
InputField {
    id: control

    default property alias items: extras.data
    property alias placeholderTerm: hint.term
    property alias icon: glyph.source
    property bool invalid: false
    property alias radius: face.radius
    readonly property alias placeholderLabel: hint
    readonly property real firstLineMiddle: multiLine ? Theme.buttonHeight / 2 : height / 2

    implicitWidth: 600
    height: multiLine ? Math.max(implicitHeight, 2.5 * Theme.buttonHeight) : Theme.buttonHeight
    leftPadding: glyph.visible ? glyph.x + glyph.width + Theme.gap : Theme.padding
    rightPadding: Math.max(Theme.padding, extras.width + Theme.gap)
    verticalPadding: multiLine ? firstLineMiddle - hint.implicitHeight / 2 : 0
    font: Theme.body.font
    color: Theme.text
    placeholder: hint
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.EditableText
    Accessible.name: hint.text
    Accessible.passwordEdit: masked

    data: [
        FlatBox {
            id: face
            anchors.fill: parent
            radius: Theme.radius
            color: control.pressed ? Theme.raised : Theme.surface
            border.width: control.editing || control.invalid ? Theme.stroke : Theme.hairline
            border.color: control.invalid ? Theme.danger : control.editing ? Theme.accent : Theme.track
        },
        Icon {
            id: glyph
            x: Theme.padding
            y: control.firstLineMiddle - height / 2
            size: 56
            tint: control.editing ? Theme.accent : Theme.textMuted
            visible: hasTexture
        },
        Label {
            id: hint
            x: control.leftPadding
            y: control.firstLineMiddle - height / 2
            width: control.width - x - control.rightPadding
            color: Theme.textMuted
            singleLine: true
            Accessible.ignored: true
        },
        HStack {
            id: extras
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            y: control.firstLineMiddle - height / 2
            z: 2
            spacing: 0
        }
    ]
}
