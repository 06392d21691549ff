import QtQuick
import Vexlin

// The card's own celebrations by name: "spotlight" lights the card from above.
SceneObject {
    id: group

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "spotlight"; directorSet: spotlight }
    }
    DirectorSetLayerMap { id: layers; layers: [background] }

    SceneObject {
        id: spotlight
        objectName: "Spotlight"
        TimelineDirector {
            minimumDuration: 1.4
            PropertyTrack {
                binding: beam; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: 0.8; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: beam; propertyName: "scale"
                PropertyClip { start: 0; duration: 1.4; from: 0.7; to: 1; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet { onStopped: beam.opacity = 0 }
    }

    Item {
        id: background
        objectName: "Background"
        anchors.fill: parent

        Item {
            id: beam
            objectName: "SpotlightBeam"
            anchors.fill: parent
            transformOrigin: Item.Top
            opacity: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                height: parent.height * 0.75
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.55) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
        }
    }
}
