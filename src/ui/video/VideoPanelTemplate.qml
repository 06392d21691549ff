import QtQuick
import Vexlin

// A video on a rounded plate: its still shows until the first new frame, and its controls lie over it.
SceneObject {
    id: root

    readonly property alias panel: panel
    readonly property alias controls: overlay.controls
    // Keeps the picture at the video's own proportions inside the plate.
    readonly property alias screenFitter: fitter
    property alias preview: still.source

    implicitWidth: 1029
    implicitHeight: 579
    clip: true

    Plate { anchors.fill: parent }

    VideoPlayer { id: player }
    AudioSource { id: sound }
    VideoPanel {
        id: panel

        videoPlayer: player
        videoScreen: screen
        audioSource: sound
        previewObjects: [still]
    }

    RawImage {
        id: screen

        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        fit: RawImage.Cover
        radius: Theme.radius

        AspectRatioFitter { id: fitter; mode: AspectRatioFitter.FitInParent; aspectRatio: 16 / 9 }
    }
    Image { id: still; anchors.fill: parent; fit: RawImage.Cover; radius: Theme.radius; source: Theme.placeholderImage }
    VideoPanelControlsTemplate { id: overlay; anchors.fill: parent; videoPanel: panel }
}
