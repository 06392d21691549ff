import QtQuick
import Vexlin

// The face of a trophy: its picture over its name.
Rectangle {
    objectName: "TrophyFront"
    radius: Theme.radius
    color: Theme.raised

    DisplayableItemSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextPropertyField { key: "Name"; textField: title }
    TextureFetchPropertyField {
        key: "Image_Normal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "TrophyPicture"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: title.top; margins: Theme.gap }
        fit: RawImage.Contain
    }
    Label {
        id: title
        objectName: "TrophyName"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        textStyle: Theme.bodyStrong
        centered: true
        singleLine: true
    }
}
