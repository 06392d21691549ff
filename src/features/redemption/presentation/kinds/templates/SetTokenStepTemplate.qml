import QtQuick
import QtQuick.Layouts
import Vexlin

// Set tokens granted by a claim, over the set's picture when the set has one.
CurrencyStep {
    objectName: "SetTokenStep"
    icon: Icons.sets
    tint: Theme.accentLight
    nameTerm: "Redemption/SET_TOKENS"

    TextureFetchPropertyField { key: "Image"; textureSetters: [TexturePropertyFieldSetter { rawImage: setPicture }] }
    RawImage {
        id: setPicture

        objectName: "SetPicture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight * 2 }
        width: 640
        height: 360
        fit: RawImage.Contain
        visible: hasTexture
    }
}
