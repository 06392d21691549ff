import QtQuick
import Vexlin

// A tilt front: three prints of the card that cross-fade as it is turned sideways, like a lenticular card.
// The flat print shows only where the three cannot.
Item {
    objectName: "LenticularFront"
    anchors.fill: parent

    LenticularUICollectibleView {
        propertyGroup: fields
        usesGyro: true
        usesCameraAngle: true
        staticRoot: flatPrint
        primaryImageField: flatField
        leftCanvasGroup: leftGroup
        centerCanvasGroup: centerGroup
        rightCanvasGroup: rightGroup
        crossfade: Ease.QuadraticInOut
        fadeCenter: true
        tiltSpeed: 2.5
        maxSimulationAngle: 28
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        id: flatField
        key: "Image_FrontNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: flatPicture }]
    }
    TextureFetchPropertyField { key: "Image_Background_PNG"; textureSetters: [TexturePropertyFieldSetter { rawImage: leftPicture }] }
    TextureFetchPropertyField { key: "Image_Middleground_PNG"; textureSetters: [TexturePropertyFieldSetter { rawImage: centerPicture }] }
    TextureFetchPropertyField { key: "Image_Foreground_PNG"; textureSetters: [TexturePropertyFieldSetter { rawImage: rightPicture }] }

    SceneObject {
        id: flatPrint
        anchors.fill: parent
        RawImage { id: flatPicture; anchors.fill: parent; radius: Theme.radius }
    }
    Item {
        objectName: "CenterPrint"
        anchors.fill: parent
        CanvasGroup { id: centerGroup }
        RawImage { id: centerPicture; anchors.fill: parent; radius: Theme.radius }
    }
    Item {
        objectName: "LeftPrint"
        anchors.fill: parent
        CanvasGroup { id: leftGroup }
        RawImage { id: leftPicture; anchors.fill: parent; radius: Theme.radius }
    }
    Item {
        objectName: "RightPrint"
        anchors.fill: parent
        CanvasGroup { id: rightGroup }
        RawImage { id: rightPicture; anchors.fill: parent; radius: Theme.radius }
    }
}
