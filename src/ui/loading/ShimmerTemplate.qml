import QtQuick
import Vexlin

// A slow pulse in the place of a picture that is on its way. Taps go through it.
Image {
    id: shimmer

    objectName: "Shimmer"
    color: Theme.control
    radius: Theme.radiusSmall
    raycastTarget: false

    SequentialAnimation on opacity {
        running: shimmer.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0.25; to: 0.6; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.6; to: 0.25; duration: 700; easing.type: Easing.InOutSine }
    }
}
