import QtQuick
import Vexlin

// The front of a card: its printed picture, edge to edge, with rounded corners.
Item {
    objectName: "CollectibleFront"
    anchors.fill: parent

    CollectibleSubView { propertyGroup: fields; alphaCheckers: [] }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [border] }
    // Gold and prism cards carry a foil edge, which their border key names.
    CollectiblePrefabLoaderPropertyField {
        id: border
        attach: borderAttach
        keyType: "BorderKey"
        keyPairs: [
            KeyCollectiblePrefabPair { key: "gold"; value: Component { CollectibleFoilBorderTemplate {} } },
            KeyCollectiblePrefabPair { key: "prism"; value: Component { CollectibleFoilBorderTemplate {} } }
        ]
    }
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
    Item { id: borderAttach; objectName: "BorderAttach"; anchors.fill: parent }
}
