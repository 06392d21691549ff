import QtQuick
import Vexlin

// A video front: the card's clip plays muted behind its frame, with sound while the card is the active one.
// Its printed front shows until the first frame of the clip.
Item {
    objectName: "VideoFront"
    anchors.fill: parent

    VideoUICollectibleView { propertyGroup: fields; videoProperty: clip; alwaysHasMotion: true }
    PropertyFieldEvaluatorGroup { id: fields }
    VideoUrlPropertyField { id: clip; key: "Video"; videoPanel: panel }
    TextureFetchPropertyField {
        key: "Image_FrontNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: still }]
    }
    TextureFetchPropertyField { key: "Image_Foreground_PNG"; textureSetters: [TexturePropertyFieldSetter { rawImage: framePicture }] }

    AudioSource { id: sound }
    VideoPanel {
        id: panel
        videoPlayer: player
        videoScreen: screen
        audioSource: sound
        previewObjects: [still]
    }
    Mask {
        anchors.fill: parent
        radius: Theme.radius

        RawImage {
            id: screen
            objectName: "VideoScreen"
            anchors.centerIn: parent
            width: parent.width; height: parent.height
            fit: RawImage.Cover
            VideoPlayer { id: player }
        }
    }
    RawImage { id: still; anchors.fill: parent; radius: Theme.radius }
    RawImage { id: framePicture; anchors.fill: parent; radius: Theme.radius }
}
