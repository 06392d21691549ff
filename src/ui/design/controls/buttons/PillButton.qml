import QtQuick
import QtQuick.Layouts
import Vexlin

// A label between two optional icons, on a rounded face. The named buttons only choose its colours.
DesignButton {
    id: control

    property alias icon: leading.source
    property alias trailingIcon: trailing.source
    // A lower face, for rows and headers. The area that can be touched stays large.
    property bool compact: false
    // Shows a spinner in place of the label.
    property bool busy: false
    property color color: Theme.control
    property color topColor: color
    property color borderColor: "transparent"
    property color textColor: Theme.text
    property color disabledColor: Theme.raised
    property real padding: compact ? Theme.padding : 64
    property real iconSize: compact ? Theme.iconMedium : 56
    readonly property color ink: usable ? textColor : Theme.outlineStrong
    readonly property alias label: words
    readonly property alias leadingIcon: leading
    readonly property alias face: face

    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: compact ? Theme.touchTarget : Theme.buttonHeight
    texts: [words]
    icons: [leading, trailing]

    Accessible.name: words.text

    Rectangle {
        id: face

        anchors.centerIn: parent
        width: parent.width
        height: control.compact ? Math.min(Theme.compactHeight, parent.height) : parent.height
        radius: height / 2
        scale: control.pressed ? Theme.pressedScale : 1
        border.width: control.usable && control.borderColor.a > 0 ? Theme.hairline : 0
        border.color: control.borderColor
        // A face without colour, such as a text button's, draws nothing, where a clear gradient still costs
        // its hundreds of vertices in every frame. Qt draws a gradient only on a rectangle whose own colour
        // can be seen, and the gradient then paints over it.
        readonly property bool shaded: shading.top.a > 0 || shading.bottom.a > 0

        color: shaded ? Theme.white : "transparent"
        gradient: shaded ? shading : null

        Gradient {
            id: shading

            readonly property color top: control.usable ? control.topColor : control.disabledColor
            readonly property color bottom: control.usable ? control.color : control.disabledColor

            GradientStop { position: 0; color: shading.top }
            GradientStop { position: 1; color: shading.bottom }
        }

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

        PressTint {
            pressed: control.pressed
            radius: face.radius
            color: control.color.hslLightness > 0.5 ? Theme.sunken : Theme.white
        }
        HStack {
            id: content

            anchors.centerIn: parent
            width: Math.min(implicitWidth, face.width - 2 * Math.min(control.padding, Theme.gap))
            spacing: 16
            opacity: control.busy ? 0 : 1

            IconSlot { id: leading; size: control.iconSize; tint: control.ink }
            Label {
                id: words
                text: control.text
                visible: text !== ""
                textStyle: control.compact ? Theme.captionStrong : Theme.button
                color: control.ink
                singleLine: true
                centered: true
                autoSize: true
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            IconSlot { id: trailing; size: control.iconSize; tint: control.ink }
        }
        Loader {
            anchors.centerIn: parent
            active: control.busy
            sourceComponent: Spinner { size: Theme.iconLarge; color: control.ink }
        }
    }
}
