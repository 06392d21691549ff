import QtQuick
import Vexlin

// The back of a card: its printed back, with the player's story and numbers.
Item {
    // The picture it shows, by its key in the card's data.
    property string pictureKey: "Image_BackNormal"

    objectName: "CollectibleBack"
    anchors.fill: parent

    CollectibleSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: pictureKey
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "BackPicture"
        anchors.fill: parent
        radius: Theme.radius
        drawsOnPictureLayer: true
    }
}
