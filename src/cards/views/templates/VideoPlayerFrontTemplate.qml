import QtQuick
import Vexlin

// A video front with its own controls: paused and a little smaller until the user plays it, full size while
// it plays. Its printed front shows until the first frame of the clip.
Item {
    objectName: "VideoPlayerFront"
    anchors.fill: parent

    VideoPlayerUICollectibleView {
        propertyGroup: fields
        videoProperty: clip
        videoControls: overlay.controls
        pausedScaleRoot: screenRoot
        alwaysHasMotion: true
    }
    PropertyFieldEvaluatorGroup { id: fields }
    VideoUrlPropertyField { id: clip; key: "Video"; videoPanel: panel }
    TextureFetchPropertyField {
        key: "Image_FrontNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: still }]
    }

    AudioSource { id: sound }
    VideoPanel {
        id: panel
        videoPlayer: player
        videoScreen: screen
        audioSource: sound
        previewObjects: [still]
    }
    SceneObject {
        id: screenRoot
        objectName: "VideoScale"
        anchors.fill: parent

        Mask {
            anchors.fill: parent
            radius: Theme.radius

            RawImage {
                id: screen
                anchors.centerIn: parent
                width: parent.width; height: parent.height
                fit: RawImage.Cover
                VideoPlayer { id: player }
            }
        }
        RawImage { id: still; anchors.fill: parent; radius: Theme.radius }
    }
    VideoPanelControlsTemplate { id: overlay; anchors.fill: parent; videoPanel: panel }
}
