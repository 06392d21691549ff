import QtQuick
import Vexlin

// A parallax front: the backdrop and the player slide against the frame as the card is turned, and mirrored
// copies take over when the card is seen from behind.
Item {
    objectName: "ParallaxFront"
    anchors.fill: parent

    ParallaxUICollectibleView {
        propertyGroup: fields
        usesGyro: true
        usesCameraAngle: true
        staticRoot: flatPrint
        primaryImageField: flatField
        effectImageFields: [backgroundField, subjectField, frameField]
        backgroundRect: background
        midgroundRect: subject
        foregroundRect: frame
        backgroundGraphic: backgroundPicture
        midgroundGraphic: subjectPicture
        reversedBackgroundRect: reversedBackground
        reversedMidgroundRect: reversedSubject
        reversedBackgroundGraphic: reversedBackgroundPicture
        reversedMidgroundGraphic: reversedSubjectPicture
        alphaCurve: [1, 1, 1, 0.6, 0]
        parallaxOptions: ParallaxUICollectibleView.Y
        parallaxSpeed: Qt.vector2d(1, 0.35)
        paralaxRange: 120
        maxSimulationAngle: Qt.vector2d(8, 26)
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        id: flatField
        key: "Image_FrontNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: flatPicture }]
    }
    TextureFetchPropertyField {
        id: backgroundField
        key: "Image_Background"
        textureSetters: [TexturePropertyFieldSetter { rawImage: backgroundPicture }, TexturePropertyFieldSetter { rawImage: reversedBackgroundPicture }]
    }
    TextureFetchPropertyField {
        id: subjectField
        key: "Image_Middleground_PNG"
        textureSetters: [TexturePropertyFieldSetter { rawImage: subjectPicture }, TexturePropertyFieldSetter { rawImage: reversedSubjectPicture }]
    }
    TextureFetchPropertyField { id: frameField; key: "Image_Foreground_PNG"; textureSetters: [TexturePropertyFieldSetter { rawImage: framePicture }] }

    SceneObject {
        id: flatPrint
        anchors.fill: parent
        RawImage { id: flatPicture; anchors.fill: parent; radius: Theme.radius }
    }
    Mask {
        anchors.fill: parent
        radius: Theme.radius

        // The moving layers are a little larger than the card, so that their edges stay out of sight.
        SceneObject {
            id: background
            anchors.centerIn: parent
            width: parent.width * 1.3; height: parent.height * 1.1
            RawImage { id: backgroundPicture; anchors.fill: parent; fit: RawImage.Cover }
        }
        SceneObject {
            id: reversedBackground
            anchors.centerIn: parent
            width: parent.width * 1.3; height: parent.height * 1.1
            RawImage { id: reversedBackgroundPicture; anchors.fill: parent; fit: RawImage.Cover; color: "#00ffffff" }
        }
        SceneObject {
            id: subject
            anchors.fill: parent
            RawImage { id: subjectPicture; anchors.fill: parent }
        }
        SceneObject {
            id: reversedSubject
            anchors.fill: parent
            RawImage { id: reversedSubjectPicture; anchors.fill: parent; color: "#00ffffff" }
        }
    }
    SceneObject {
        id: frame
        anchors.fill: parent
        RawImage { id: framePicture; anchors.fill: parent; radius: Theme.radius }
    }
}
