import QtQuick
import Vexlin

// The light of a card's celebration, drawn behind the card: a flare of rays that swells and fades, one or
// more rings of sparks thrown outwards, and, for the grandest, a second slower wave. Its show plays the
// timeline once; its hide ends at once.
SceneObject {
    id: burst

    property color accent: "white"
    property color secondAccent: accent
    property int sparkCount: 24
    property real reach: 700
    property real flareSize: 1400
    property real duration: 1.2
    property bool secondWave: false
    // How bright the flare and its halo get at their peak; a card's own light shows through a softer one.
    property real flareOpacity: 1
    property real haloOpacity: 0.9
    property alias timeline: director
    property alias showStep: show
    property alias hideStep: hide
    property alias directorSet: set

    anchors.centerIn: parent
    width: 1
    height: 1

    TimelineDirector {
        id: director
        minimumDuration: burst.duration
        PropertyTrack {
            binding: flare; propertyName: "opacity"
            PropertyClip { start: 0; duration: burst.duration * 0.3; from: 0; to: burst.flareOpacity; easing.type: Easing.OutCubic }
            PropertyClip { start: burst.duration * 0.3; duration: burst.duration * 0.7; from: burst.flareOpacity; to: 0; easing.type: Easing.InCubic }
        }
        PropertyTrack {
            binding: flare; propertyName: "scale"
            PropertyClip { start: 0; duration: burst.duration; from: 0.4; to: 1.15; easing.type: Easing.OutCubic }
        }
        PropertyTrack {
            binding: halo; propertyName: "opacity"
            PropertyClip { start: 0; duration: burst.duration * 0.2; from: 0; to: burst.haloOpacity; easing.type: Easing.OutQuad }
            PropertyClip { start: burst.duration * 0.2; duration: burst.duration * 0.8; from: burst.haloOpacity; to: 0; easing.type: Easing.InQuad }
        }
        // The card that is celebrated, bound by its view under the name "Card": it swells a little with the flare.
        PropertyTrack {
            name: "Card"; propertyName: "scale"
            PropertyClip { start: 0; duration: burst.duration * 0.3; from: 0.94; to: 1.03; easing.type: Easing.OutCubic }
            PropertyClip { start: burst.duration * 0.3; duration: burst.duration * 0.4; from: 1.03; to: 1; easing.type: Easing.InOutQuad }
        }
        ActivationTrack { binding: sparks; TimelineClip { start: 0; duration: burst.duration } }
        ActivationTrack { binding: wave; TimelineClip { start: burst.duration * 0.35; duration: burst.duration * 0.65 } }
    }
    DirectorSet { id: set; director: director }
    SequenceActionDirectorSet { id: show; directorSet: set; resetOnComplete: true }
    SequenceActionDelay { id: hide; time: 0 }

    RawImage {
        id: halo
        objectName: "Halo"
        anchors.centerIn: parent
        width: burst.flareSize * 0.8
        height: burst.flareSize * 0.8
        source: "qrc:/ui/design/images/glow.png"
        color: burst.accent
        opacity: 0
        raycastTarget: false
        material: Material { blend: Material.Add }
    }
    RawImage {
        id: flare
        objectName: "Flare"
        anchors.centerIn: parent
        width: burst.flareSize
        height: burst.flareSize
        source: "qrc:/ui/splash/rays.png"
        color: burst.accent
        opacity: 0
        raycastTarget: false
        material: Material { blend: Material.Add }
    }
    SceneObject {
        id: sparks
        objectName: "Sparks"
        visible: false
        ParticleImage {
            looping: false
            rate: 0
            burstCount: burst.sparkCount
            shape: Particles.Circle
            shapeSize: Qt.vector3d(200, 280, 0)
            startLifetime: Qt.vector2d(burst.duration * 0.6, burst.duration)
            startSpeed: Qt.vector2d(burst.reach * 0.5, burst.reach)
            startSize: Qt.vector2d(60, 150)
            drag: 1.5
            startColor: [burst.accent, burst.secondAccent, "white"]
            colorOverLifetime: ["white", "white", "#00ffffff"]
            materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
        }
    }
    SceneObject {
        id: wave
        objectName: "SecondWave"
        visible: false
        ParticleImage {
            looping: false
            rate: 0
            burstCount: burst.secondWave ? burst.sparkCount : 0
            shape: Particles.Circle
            shapeSize: Qt.vector3d(300, 400, 0)
            startLifetime: Qt.vector2d(burst.duration * 0.5, burst.duration * 0.8)
            startSpeed: Qt.vector2d(burst.reach * 0.3, burst.reach * 0.7)
            startSize: Qt.vector2d(80, 180)
            drag: 1
            startColor: [burst.secondAccent, "white"]
            colorOverLifetime: ["white", "#00ffffff"]
            materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
        }
    }
}
