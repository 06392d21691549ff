import QtQuick
import Vexlin

// A badge for each kind of animated art the item carries.
Item {
    anchors.fill: parent
    DisplayableItemTypeLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge; rootObjects: [award, motion, parallax, tilt, video, paint] }]
        typeGroups: [
            TypeGroup { type: 0; rootObjects: [award] },
            TypeGroup { type: 1; rootObjects: [motion] },
            TypeGroup { type: 2; rootObjects: [parallax] },
            TypeGroup { type: 3; rootObjects: [tilt] },
            TypeGroup { type: 4; rootObjects: [video] },
            TypeGroup { type: 5; rootObjects: [paint] }
        ]
    }
    LayerPill {
        id: badge
        // Under the sale marks, clear of the name along the bottom of the art.
        attachKey: "top_left"
        priority: 10
        Icon { id: award; objectName: "AwardType"; source: Icons.award; size: 40; tint: Theme.gold }
        Icon { id: motion; objectName: "MotionType"; source: Icons.sparkle; size: 40; tint: Theme.text }
        Icon { id: parallax; objectName: "ParallaxType"; source: Icons.layers; size: 40; tint: Theme.text }
        Icon { id: tilt; objectName: "TiltType"; source: Icons.vibration; size: 40; tint: Theme.text }
        Icon { id: video; objectName: "VideoType"; source: Icons.video; size: 40; tint: Theme.text }
        Icon { id: paint; objectName: "PaintType"; source: Icons.palette; size: 40; tint: Theme.text }
    }
}
