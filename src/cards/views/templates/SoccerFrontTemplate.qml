import QtQuick
import Vexlin

// The edition's front: the printed picture under a frame and a tab at the top, which the cards of the one
// club that has a frame of its own show in its colours and with its crest.
Item {
    objectName: "SoccerFront"
    anchors.fill: parent

    SoccerFront18 {
        propertyGroup: fields
        alphaCheckers: []
        spriteSwaps: [
            SpriteSwapperData {
                image: frame
                defaultSprite: "qrc:/cards/views/faces/images/plain-frame.png"
                altSprite: "qrc:/cards/views/faces/images/club-frame.png"
            },
            SpriteSwapperData {
                image: tab
                defaultSprite: "qrc:/cards/views/faces/images/plain-tab.png"
                altSprite: "qrc:/cards/views/faces/images/club-tab.png"
            }
        ]
    }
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
    Image {
        id: frame
        objectName: "ClubFrame"
        anchors.fill: parent
        radius: Theme.radius
        raycastTarget: false
    }
    // The tab is drawn a fifth of the card wide, at the proportions of its picture.
    Image {
        id: tab
        objectName: "ClubTab"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: parent.width * 160 / 736
        height: width * 124 / 160
        raycastTarget: false
    }
    Item { id: borderAttach; objectName: "BorderAttach"; anchors.fill: parent }
}
