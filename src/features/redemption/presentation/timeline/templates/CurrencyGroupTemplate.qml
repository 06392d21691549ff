import QtQuick
import QtQuick.Layouts
import Vexlin

// One currency's scene: the camera comes in as a light opens behind the coin or gem, which spins in while
// sparks fly and its amount counts up; then the light closes and the camera pulls away.
SceneObject {
    id: group

    // The stage's camera holder, which the camera moves drive.
    property QtObject eye: null
    property color tint: Theme.gold
    property string nameTerm
    property url texture
    // The picture of the piece, on a flat face that spins in.
    property vector3d pieceSize: Qt.vector3d(2.2, 2.2, 0.08)
    property real playDuration: 3.2

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
        DirectorSetPair { key: "Play"; directorSet: play }
    }
    DirectorSetLayerMap { id: layers; layers: [background, world, front] }
    DirectorSetViewMap { id: views; viewObjects: [amountView] }

    SceneObject {
        id: camIn
        objectName: "CamIn"
        TimelineDirector {
            minimumDuration: 0.7
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.7; from: Qt.vector3d(0, 0.6, -18); to: Qt.vector3d(0, 0, -10); easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        objectName: "CamOut"
        TimelineDirector {
            minimumDuration: 0.45
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.45; from: Qt.vector3d(0, 0, -10); to: Qt.vector3d(0, -0.4, -16); easing.type: Easing.InCubic }
            }
            PropertyTrack {
                binding: texts; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 1; to: 0 }
            }
            PropertyTrack {
                binding: piece; propertyName: "localScale"
                PropertyClip { start: 0; duration: 0.45; from: Qt.vector3d(1, 1, 1); to: Qt.vector3d(0, 0, 0); easing.type: Easing.InBack }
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
                PropertyClip { start: 0; duration: 0.6; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: rays; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.8; from: 0.5; to: 1; easing.type: Easing.OutCubic }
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
                PropertyClip { start: 0; duration: 0.4; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: play
        objectName: "Play"
        TimelineDirector {
            minimumDuration: group.playDuration
            PropertyTrack {
                binding: piece; propertyName: "localScale"
                PropertyClip { start: 0; duration: 0.6; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(1, 1, 1); easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: piece; propertyName: "localEulerAngles"
                PropertyClip { start: 0; duration: 1.4; from: Qt.vector3d(0, -720, 0); to: Qt.vector3d(0, 0, 0); easing.type: Easing.OutCubic }
            }
            PropertyTrack {
                binding: texts; propertyName: "opacity"
                PropertyClip { start: 0.3; duration: 0.4; from: 0; to: 1 }
            }
            ActivationTrack { binding: sparks; TimelineClip { start: 0.35; duration: 1.6 } }
        }
        DirectorSet {
            timelineEvents: DirectorTimelineEvent { key: "Count"; time: 0.4; onFired: counter.AnimateAmount() }
        }
    }

    Item {
        id: background
        objectName: "Background"
        anchors.fill: parent

        Item {
            id: light
            anchors.fill: parent
            opacity: 0

            Glow { anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.gapHuge * 2; size: 1500; color: group.tint; opacity: 0.55 }
            RawImage {
                id: rays
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapHuge * 2
                width: 1500
                height: 1500
                source: "qrc:/ui/splash/rays.png"
                color: group.tint
                opacity: 0.35
                raycastTarget: false
                material: Material { blend: Material.Add }
                NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
            }
        }
    }
    SpaceObject {
        id: world
        objectName: "World"

        SpaceObject {
            id: piece
            objectName: "CurrencyPiece"
            localPosition: Qt.vector3d(0, 0.9, 0)
            localScale: Qt.vector3d(0, 0, 0)

            MeshObject {
                size: group.pieceSize
                materials: Material { texture: group.texture; color: "white" }
            }
        }
    }
    Item {
        id: front
        objectName: "Front"
        anchors.fill: parent

        Item {
            id: texts
            anchors.fill: parent
            opacity: 0

            SceneObject {
                id: sparks
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapHuge * 2
                width: 1
                height: 1
                visible: false
                ParticleImage {
                    looping: false; rate: 0; burstCount: 40; shape: Particles.Circle
                    shapeSize: Qt.vector3d(160, 160, 0)
                    startLifetime: Qt.vector2d(0.8, 1.4)
                    startSpeed: Qt.vector2d(400, 1000); startSize: Qt.vector2d(30, 80); drag: 1.4
                    gravity: Qt.vector3d(0, -900, 0)
                    startColor: [group.tint, "white"]; colorOverLifetime: ["white", "#00ffffff"]
                    materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
                }
            }
            VStack {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 330; margins: Theme.margin }
                spacing: Theme.gapSmall

                DisplayLabel { id: amount; objectName: "Amount"; text: "0"; centered: true }
                HeadingLabel { objectName: "CurrencyName"; term: group.nameTerm; centered: true }
            }
        }
    }
    SceneObject {
        id: amountView
        objectName: "AmountView"
        CurrencyCelebrationView {
            id: counter
            amountText: amount
            currencyAnimationValues: CurrencyAnimatedData { duration: 1.2; easing: Ease.QuadraticOut; startValue: 0 }
        }
    }
}
