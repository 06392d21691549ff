import QtQuick
import Vexlin

// The face of an avatar: its large picture in a circle.
Item {
    objectName: "AvatarFront"

    DisplayableItemSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Large"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    // A circle whatever the shape of the place it is given.
    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised }
        RawImage { id: picture; objectName: "AvatarPicture"; anchors.fill: parent; radius: width / 2; fit: RawImage.Cover }
    }
}
