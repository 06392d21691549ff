import QtQuick
import Vexlin

// A cell of a carousel: a framed face that grows a little while it is the centred one.
SnapScrollCell {
    id: cell

    property alias title: heading.text
    property alias detail: caption.text
    property alias image: picture.source
    readonly property alias titleLabel: heading
    readonly property alias face: picture

    width: 640
    height: 860
    attach: holder
    touchShield: shield
    scale: selected ? 1 : 0.9
    opacity: selected ? 1 : 0.7

    Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

    Plate { highlighted: cell.selected }

    RawImage {
        id: picture

        anchors { fill: parent; margins: Theme.padding; bottomMargin: Theme.padding + Theme.rowHeight }
        radius: Theme.radius
        fit: RawImage.Cover
        // A plain box until the picture comes; the picture itself is shown untinted.
        color: hasTexture ? Theme.white : Theme.raised
    }

    Item { id: holder; anchors.fill: picture }

    VStack {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
        spacing: Theme.gapTiny

        Label { id: heading; textStyle: Theme.heading; centered: true; singleLine: true }
        CaptionLabel { id: caption; centered: true; singleLine: true; color: Theme.textSecondary; visible: text !== "" }
    }

    TouchShieldTemplate { id: shield }
}
