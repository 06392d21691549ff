import QtQuick
import Vexlin

// The front of a pack: its wrapper, edge to edge.
Rectangle {
    objectName: "PackFront"
    radius: Theme.radius
    color: Theme.raised

    DisplayableItemSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Normal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: wrapper }]
    }

    RawImage {
        id: wrapper
        objectName: "PackWrapper"
        anchors { fill: parent; margins: Theme.gapSmall }
        fit: RawImage.Contain
    }
}
