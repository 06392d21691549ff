import QtQuick
import Vexlin

// A card in a list or a grid: its small picture, without faces of its own.
InteractableTrigger {
    id: trigger
    objectName: "CollectibleSmallView"
    anchors.fill: parent

    TwoSidedUICollectibleView {
        interactableTrigger: trigger
        propertyGroup: fields
        pressedObjects: [pressed]
        disabledOverlays: [notOwned]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_FrontSmall"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }, TexturePropertyFieldSetter { rawImage: notOwned }]
    }
    RawImage { id: picture; objectName: "CollectibleThumbnail"; anchors.fill: parent; radius: Theme.radiusSmall }
    RawImage {
        id: notOwned
        objectName: "NotOwnedCover"
        anchors.fill: parent
        radius: Theme.radiusSmall
        visible: false
        material: Material { shader: "NotOwned"; property real _blurX: 4; property real _blurY: 4 }
    }
    Rectangle { id: pressed; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.white, 0.12); visible: false }
}
