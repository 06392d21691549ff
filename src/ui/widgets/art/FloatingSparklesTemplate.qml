import QtQuick
import Vexlin

// Soft glints that keep turning up over a celebration, each at its own pace.
Item {
    id: sparkles

    readonly property alias group: group

    implicitWidth: 1125
    implicitHeight: 900

    RandomizedFloatingGraphicGroupController { id: group; randomizedGraphics: [a, b, c, d, e] }

    component Glint: Image {
        id: glint

        readonly property alias animation: animation

        width: 72
        height: 72
        source: Icons.sparkle
        fit: RawImage.Contain
        raycastTarget: false

        RandomizedFloatingGraphic {
            id: animation
            graphic: glint
            viewport: sparkles
            spawnTimeMinMax: Qt.vector2d(0.4, 2.2)
            blinkTimeMinMax: Qt.vector2d(0.8, 1.6)
            holdTimeMinMax: Qt.vector2d(0, 0.4)
            scaleMinMax: Qt.vector2d(0.5, 1.3)
            alphaMaxes: [0.6, 0.85, 1]
            randomizeColor: RandomizedFloatingGraphic.Swap
            colors: [Theme.gold, Theme.accentLight, Theme.white]
        }
    }

    Glint { id: a }
    Glint { id: b }
    Glint { id: c }
    Glint { id: d }
    Glint { id: e }
}
