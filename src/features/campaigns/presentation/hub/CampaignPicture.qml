import QtQuick
import Vexlin

// A campaign's picture at its own width-to-height ratio, over a placeholder until it has loaded.
Item {
    id: frame

    readonly property alias image: picture
    readonly property alias fetch: fetch
    readonly property alias ratio: ratio
    property alias failedMaterial: failed

    implicitHeight: width / Math.max(ratio.aspectRatio, 0.1)

    TextureFetchAsync { id: fetch }
    AspectRatioFitter { id: ratio; aspectRatio: 2 }
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.control }
    Image { anchors.centerIn: parent; source: Theme.placeholderImage; width: Theme.iconHuge; height: Theme.iconHuge; visible: !picture.hasTexture }
    RawImage { id: picture; anchors.fill: parent; radius: Theme.radius; fit: RawImage.Cover; color: hasTexture ? Theme.white : Theme.control }

    // A failed journey's picture: grey and darker.
    Material {
        id: failed

        shader: "UiImageBase"
        property vector4d _GreyScaleWeights: Qt.vector4d(0.3, 0.59, 0.11, 1)
        property real _SetGreyScale: 1
        property vector4d _MultiplyColor: Qt.vector4d(0.55, 0.55, 0.55, 1)
    }
}
