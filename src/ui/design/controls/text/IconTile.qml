import QtQuick
import Vexlin

// An icon on a tile of its own colour, to lead a row or crown a message.
Item {
    id: tile

    property alias icon: glyph.source
    property color color: Theme.accent
    property real size: 108
    property bool round: false
    readonly property alias image: glyph

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: tile.size
        height: tile.size
        radius: tile.size * (tile.round ? 0.5 : 0.3)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(tile.color, Theme.tintOpacity * 1.4) }
            GradientStop { position: 1; color: Theme.alpha(tile.color, Theme.tintOpacity * 0.7) }
        }
    }
    IconSlot {
        id: glyph
        anchors.centerIn: parent
        size: Math.round(tile.size * (tile.round ? 0.48 : 0.56))
        tint: tile.color
    }
}
