import QtQuick
import Vexlin

// The background of a screen: near black, lit faintly from above in the edition's colour. The first
// backdrop under everything, over the whole window, is left to the window's clear.
SolidFill {
    id: backdrop

    property color glowColor: Theme.accent
    property real glowStrength: Theme.tintOpacity

    anchors.fill: parent
    color: Theme.background

    RawImage {
        width: parent.width
        height: Math.min(parent.height, parent.width * 0.9)
        source: Theme.glowImage
        // Worked out by its shader rather than read, the same picture for less of the rasteriser's time. The
        // shader knows only the common glow: an edition's picture of its own is read.
        worksOutGlow: String(source) === "qrc:/ui/design/images/glow.png"
        // The lower half of the glow, without its far left and right.
        uvRect: Qt.rect(0.22, 0, 0.56, 0.5)
        color: Theme.alpha(backdrop.glowColor, backdrop.glowStrength)
        // Mixed over the backdrop in one opaque pass, so that nothing under it is drawn or blended.
        colorBeneath: backdrop.color
        raycastTarget: false
    }
}
