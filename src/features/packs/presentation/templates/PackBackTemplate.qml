import QtQuick
import Vexlin

// The back of a pack: a plain panel with the wrapper's thumbnail, as the pack shows it while it turns.
Rectangle {
    objectName: "PackBack"
    radius: Theme.radius
    color: Theme.raised
    border { width: 2; color: Theme.outline }

    DisplayableItemSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Small"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: badge }]
    }

    RawImage {
        id: badge
        objectName: "PackBackBadge"
        anchors.centerIn: parent
        width: parent.width / 3
        height: width
        fit: RawImage.Contain
        opacity: 0.5
    }
}
