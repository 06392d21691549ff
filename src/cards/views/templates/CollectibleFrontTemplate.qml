import QtQuick
import Vexlin

// The front of a card: its printed picture, edge to edge, with rounded corners.
Item {
    objectName: "CollectibleFront"
    anchors.fill: parent

    CollectibleSubView { propertyGroup: fields; alphaCheckers: [] }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_FrontNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "FrontPicture"
        anchors.fill: parent
        radius: Theme.radius
    }
}
