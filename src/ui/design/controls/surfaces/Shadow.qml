import QtQuick
import Vexlin

// A soft shadow under its parent. With a colour, it is a halo.
Item {
    id: shadow

    property alias color: blur.color
    property real spread: 72
    property real offset: 24

    anchors.fill: parent
    z: -1

    Image {
        id: blur

        // The picture's edge fades over `sliceBorder` pixels, which scaling turns into twice the spread.
        scale: 2 * shadow.spread / sliceBorder
        anchors.centerIn: parent
        anchors.verticalCenterOffset: shadow.offset
        width: (parent.width + 2 * shadow.spread) / scale
        height: (parent.height + 2 * shadow.spread) / scale
        source: Theme.shadowImage
        sliceBorder: 127
        color: Theme.alpha(Theme.sunken, Theme.scrimOpacity)
        raycastTarget: false
    }
}
