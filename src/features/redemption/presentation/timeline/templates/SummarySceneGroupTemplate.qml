import QtQuick
import Vexlin

// The scene of the set-progress summary: a cool light opens behind the panels as the view settles on them.
SceneObject {
    id: group

    // The stage's camera holder, which the camera moves drive.
    property QtObject eye: null
    property color tint: Theme.accent

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
    }
    DirectorSetLayerMap { id: layers; layers: [background] }

    SceneObject {
        id: camIn
        objectName: "CamIn"
        TimelineDirector {
            minimumDuration: 0.6
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.6; from: Qt.vector3d(0, 0, -14); to: Qt.vector3d(0, 0, -10); easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        objectName: "CamOut"
        TimelineDirector {
            minimumDuration: 0.4
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.4; from: Qt.vector3d(0, 0, -10); to: Qt.vector3d(0, 0, -14); easing.type: Easing.InCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgOpen
        objectName: "BGOpen"
        TimelineDirector {
            minimumDuration: 0.8
            PropertyTrack {
                binding: light; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.8; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgClose
        objectName: "BGClose"
        TimelineDirector {
            minimumDuration: 0.4
            PropertyTrack {
                binding: light; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.4; from: 1; to: 0 }
            }
        }
        DirectorSet {}
    }

    Item {
        id: background
        objectName: "Background"
        anchors.fill: parent

        Item {
            id: light
            anchors.fill: parent
            opacity: 0

            Glow { anchors.centerIn: parent; size: 1600; color: group.tint; opacity: 0.22 }
        }
    }
}
