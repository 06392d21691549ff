import QtQuick
import Vexlin

// A badge for each kind of animated art the item carries.
Item {
    // A kind's mark, drawn as an `Icon` of size 40 would be. Its sizes and tint are given here once: an `Icon`'s
    // own properties and bindings, six times over, cost a badge a fifth of its making.
    component Mark: Image {
        width: 40
        height: 40
        fit: RawImage.Contain
        color: Theme.text
        opacity: hasTexture ? 1 : 0
        raycastTarget: false
    }

    anchors.fill: parent
    DisplayableItemTypeLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge; rootObjects: [award, motion, parallax, tilt, video, paint] }]
        marks: [award, motion, parallax, tilt, video, paint]
    }
    LayerPill {
        id: badge
        // Under the sale marks, clear of the name along the bottom of the art.
        attachKey: "top_left"
        priority: 10
        Mark { id: award; objectName: "AwardType"; source: Icons.award; color: Theme.gold }
        Mark { id: motion; objectName: "MotionType"; source: Icons.sparkle }
        Mark { id: parallax; objectName: "ParallaxType"; source: Icons.layers }
        Mark { id: tilt; objectName: "TiltType"; source: Icons.vibration }
        Mark { id: video; objectName: "VideoType"; source: Icons.video }
        Mark { id: paint; objectName: "PaintType"; source: Icons.palette }
    }
}
