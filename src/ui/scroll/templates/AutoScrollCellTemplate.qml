import QtQuick
import Vexlin

// A tile of an auto-scroll grid, such as a card of a collection, with its name under it.
AutoScrollCell {
    id: cell

    property alias title: heading.text
    property alias image: picture.source
    readonly property alias face: picture
    readonly property alias titleLabel: heading

    width: 296
    height: 456
    attach: picture
    highlightAnimator: glow

    Plate { radius: Theme.radius }

    RawImage {
        id: picture

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        height: parent.height - Theme.compactHeight - Theme.gapSmall
        radius: Theme.radiusSmall
        fit: RawImage.Cover
        // A plain box until the picture comes; the picture itself is shown untinted.
        color: hasTexture ? Theme.white : Theme.raised
    }

    CaptionLabel {
        id: heading

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: Theme.compactHeight - Theme.gapSmall
        verticalAlignment: Text.AlignVCenter
        centered: true
        singleLine: true
    }

    Rectangle {
        id: ring

        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.width: Theme.stroke
        border.color: Theme.accent
        opacity: 0
    }

    Animator {
        id: glow

        AnimationClip {
            name: "Highlight"
            duration: 0.9
            Keyframes { target: ring; opacity: [0, 1, 0] }
        }
    }
}
