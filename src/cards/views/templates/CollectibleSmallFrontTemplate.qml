import QtQuick
import Vexlin

// The front of a card in a list or a grid: its small picture, with rounded corners.
Item {
    objectName: "CollectibleSmallFront"
    anchors.fill: parent

    CollectibleSubView { propertyGroup: fields; alphaCheckers: [] }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_FrontSmall"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "CollectibleThumbnail"
        anchors.fill: parent
        radius: Theme.radiusSmall
        drawsOnPictureLayer: true
    }
}
