import QtQuick
import Vexlin

// The light of a card's parallel: a halo and rays swell behind the card and sparks fly, all in the
// parallel's colour, which the celebration gives before each play.
SceneObject {
    id: group

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "Base"; directorSet: shimmer }
        DirectorSetPair { key: "Silver"; directorSet: shimmer }
        DirectorSetPair { key: "Sapphire"; directorSet: flare }
        DirectorSetPair { key: "Ruby"; directorSet: flare }
        DirectorSetPair { key: "Gold"; directorSet: flare }
        DirectorSetPair { key: "Prism"; directorSet: flare }
    }
    DirectorSetLayerMap { id: layers; layers: [background, front] }
    DirectorSetViewMap { id: views; viewObjects: [tinting] }

    // A soft halo for the common parallels.
    SceneObject {
        id: shimmer
        objectName: "ParallelShimmer"
        TimelineDirector {
            minimumDuration: 1.2
            PropertyTrack {
                binding: halo; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.4; from: 0; to: 0.45 }
                PropertyClip { start: 0.4; duration: 0.8; from: 0.45; to: 0.2 }
            }
        }
        DirectorSet { onStopped: halo.opacity = 0 }
    }
    // A full flare with sparks for the rarer ones.
    SceneObject {
        id: flare
        objectName: "ParallelFlare"
        TimelineDirector {
            minimumDuration: 1.6
            PropertyTrack {
                binding: halo; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 0.9 }
                PropertyClip { start: 0.3; duration: 1.3; from: 0.9; to: 0.45 }
            }
            PropertyTrack {
                binding: rays; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 0.6 }
                PropertyClip { start: 0.3; duration: 1.3; from: 0.6; to: 0.3 }
            }
            PropertyTrack {
                binding: rays; propertyName: "scale"
                PropertyClip { start: 0; duration: 1.6; from: 0.5; to: 1.1; easing.type: Easing.OutCubic }
            }
            ActivationTrack { binding: sparks; TimelineClip { start: 0.05; duration: 1.5 } }
        }
        DirectorSet {
            onStopped: {
                halo.opacity = 0
                rays.opacity = 0
            }
        }
    }

    Item {
        id: background
        objectName: "Background"
        anchors.fill: parent

        Glow { id: halo; objectName: "ParallelHalo"; anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.gapHuge; size: 1100; color: "white"; opacity: 0 }
        RawImage {
            id: rays
            objectName: "ParallelRays"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapHuge
            width: 1400
            height: 1400
            source: "qrc:/ui/splash/rays.png"
            color: "white"
            opacity: 0
            raycastTarget: false
            material: Material { blend: Material.Add }
        }
    }
    Item {
        id: front
        objectName: "Front"
        anchors.fill: parent

        SceneObject {
            id: sparks
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapHuge
            width: 1
            height: 1
            visible: false
            ParticleImage {
                id: sparkParticles
                looping: false; rate: 0; burstCount: 40; shape: Particles.Circle
                shapeSize: Qt.vector3d(540, 750, 0)
                startLifetime: Qt.vector2d(0.6, 1.2)
                startSpeed: Qt.vector2d(200, 700); startSize: Qt.vector2d(20, 70); drag: 1.5
                startColor: "white"; colorOverLifetime: ["white", "#00ffffff"]
                materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
            }
        }
    }
    SceneObject {
        id: tinting
        objectName: "ParallelTint"
        ContainerCollectibleFx {
            tintGroups: [
                TintGroup { alpha: 1; tintableGraphics: [halo, rays]; tintableParticles: [sparkParticles] }
            ]
        }
    }
}
