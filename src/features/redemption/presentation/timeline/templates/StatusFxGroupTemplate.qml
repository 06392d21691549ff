import QtQuick
import Vexlin

// The mark of a card the user owns for the first time: a "New" tag drops onto the card in a ring of gold
// sparks, and goes when the card moves on.
SceneObject {
    id: group

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "New"; directorSet: newSet }
    }
    DirectorSetLayerMap { id: layers; layers: [front] }

    SceneObject {
        id: newSet
        objectName: "New"
        TimelineDirector {
            minimumDuration: 0.8
            PropertyTrack {
                binding: mark; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.2; from: 0; to: 1 }
            }
            PropertyTrack {
                binding: mark; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.45; from: 2; to: 1; easing.type: Easing.OutBack }
            }
            ActivationTrack { binding: sparks; TimelineClip { start: 0.15; duration: 0.65 } }
        }
        DirectorSet { onStopped: mark.opacity = 0 }
    }

    Item {
        id: front
        objectName: "Front"
        anchors.fill: parent

        Item {
            id: mark
            objectName: "NewCollectibleMark"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapHuge - 375 - Theme.gapMedium
            width: tag.implicitWidth
            height: tag.implicitHeight
            opacity: 0

            StatusTag { id: tag; anchors.centerIn: parent; term: "Redemption/NEW_CARD"; color: Theme.gold; filled: true }
            SceneObject {
                id: sparks
                anchors.centerIn: parent
                width: 1
                height: 1
                visible: false
                ParticleImage {
                    looping: false; rate: 0; burstCount: 24; shape: Particles.Circle
                    shapeSize: Qt.vector3d(80, 30, 0)
                    startLifetime: Qt.vector2d(0.4, 0.7)
                    startSpeed: Qt.vector2d(200, 500); startSize: Qt.vector2d(20, 50); drag: 2
                    startColor: [Theme.gold, "white"]; colorOverLifetime: ["white", "#00ffffff"]
                    materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
                }
            }
        }
    }
}
