import QtQuick
import Vexlin

// The back of a card: its printed back, with the player's story and numbers.
Item {
    objectName: "CollectibleBack"
    anchors.fill: parent

    CollectibleSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_BackNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "BackPicture"
        anchors.fill: parent
        radius: Theme.radius
    }
}
