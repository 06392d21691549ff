import QtQuick
import Vexlin

// Dims what lies behind a popup, and stops the pointer.
Image {
    anchors.fill: parent
    color: Theme.alpha(Theme.sunken, Theme.scrimOpacity)
}
