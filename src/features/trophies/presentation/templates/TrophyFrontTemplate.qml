import QtQuick
import Vexlin

// The face of a trophy: its picture, which carries its name on its plate. Whoever shows a trophy large says
// its name in words of their own.
Item {
    objectName: "TrophyFront"

    DisplayableItemSubView { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Normal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }

    RawImage {
        id: picture
        objectName: "TrophyPicture"
        anchors.fill: parent
        fit: RawImage.Contain
    }
}
