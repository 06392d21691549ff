import QtQuick
import Vexlin

// A soft light behind something precious.
Image {
    property real size: 720

    anchors.centerIn: parent
    width: size
    height: size
    source: Theme.glowImage
    color: Theme.alpha(Theme.accent, Theme.glowOpacity)
    raycastTarget: false
}
