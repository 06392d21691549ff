import QtQuick
import Vexlin

// An avatar in a list: its small picture in a circle, without faces of its own.
InteractableTrigger {
    id: trigger
    objectName: "AvatarSmallView"
    anchors.fill: parent

    AvatarView {
        interactableTrigger: trigger
        propertyGroup: fields
        pressedObjects: [pressed]
        disabledOverlays: [disabled]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Small"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    // A circle whatever the shape of the place it is given, such as a card's slot.
    Item {
        id: disc

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised }
        RawImage { id: picture; objectName: "AvatarThumbnail"; anchors.fill: parent; radius: width / 2; fit: RawImage.Cover }
        Rectangle { id: pressed; anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.white, 0.12); visible: false }
        Rectangle { id: disabled; anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.surface, 0.6); visible: false }
    }
}
