import QtQuick
import Vexlin

// A pack's opening: the camera comes in on the pack, in its art and material, which wobbles, shakes and
// bursts open in a flash; its cards rise out of the light onto a rig and slide in one by one; at the end
// the rig flies off, the light dims, and the camera pulls back for the next pack.
SceneObject {
    id: group

    // The stage's camera holder, which the camera moves drive.
    property QtObject eye: null
    // The words that tell what came out; they wait for the pack to burst.
    property Item caption: null
    property color tint: Theme.gold
    // The distance between two places of the rig.
    readonly property real spacing: 660

    anchors.fill: parent

    component RigPlace: Item { y: -height / 2; width: 540; height: 750 }

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
        DirectorSetPair { key: "ContainerOpen"; directorSet: containerOpen }
        DirectorSetPair { key: "ContainerClose"; directorSet: containerClose }
        DirectorSetPair { key: "RigShow"; directorSet: rigShow }
        DirectorSetPair { key: "RigNext"; directorSet: rigNext }
        DirectorSetPair { key: "RigHide"; directorSet: rigHide }
    }
    DirectorSetLayerMap { id: layers; layers: [background, world, front] }
    DirectorSetViewMap { id: views; viewObjects: [model, rig] }

    SceneObject {
        id: camIn
        objectName: "CamIn"
        TimelineDirector {
            minimumDuration: 0.9
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.9; from: Qt.vector3d(0, 0.6, -24); to: Qt.vector3d(0, 0, -11); easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        objectName: "CamOut"
        TimelineDirector {
            minimumDuration: 0.6
            PropertyTrack {
                binding: group.eye; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.6; from: Qt.vector3d(0, 0, -11); to: Qt.vector3d(0, -0.6, -20); easing.type: Easing.InCubic }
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
            minimumDuration: 0.5
            PropertyTrack {
                binding: light; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.5; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: containerOpen
        objectName: "ContainerOpen"
        TimelineDirector {
            minimumDuration: 1.9
            PropertyTrack {
                binding: pack; propertyName: "localScale"
                PropertyClip { start: 0; duration: 0.5; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(1, 1, 1); easing.type: Easing.OutBack }
                PropertyClip { start: 1.05; duration: 0.25; from: Qt.vector3d(1, 1, 1); to: Qt.vector3d(1.3, 1.3, 1.3); easing.type: Easing.OutQuad }
                PropertyClip { start: 1.3; duration: 0.1; from: Qt.vector3d(1.3, 1.3, 1.3); to: Qt.vector3d(0, 0, 0) }
            }
            PropertyTrack {
                binding: pack; propertyName: "localEulerAngles"
                PropertyClip { start: 0; duration: 0.6; from: Qt.vector3d(0, -200, 0); to: Qt.vector3d(0, 18, 0); easing.type: Easing.OutCubic }
                PropertyClip { start: 0.6; duration: 0.3; from: Qt.vector3d(0, 18, 0); to: Qt.vector3d(0, 0, 0); easing.type: Easing.InOutQuad }
                PropertyClip { start: 0.9; duration: 0.05; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(0, 0, 5) }
                PropertyClip { start: 0.95; duration: 0.05; from: Qt.vector3d(0, 0, 5); to: Qt.vector3d(0, 0, -5) }
                PropertyClip { start: 1.0; duration: 0.05; from: Qt.vector3d(0, 0, -5); to: Qt.vector3d(0, 0, 4) }
                PropertyClip { start: 1.05; duration: 0.05; from: Qt.vector3d(0, 0, 4); to: Qt.vector3d(0, 0, 0) }
            }
            PropertyTrack {
                binding: packGlow; propertyName: "opacity"
                PropertyClip { start: 0.3; duration: 0.7; from: 0; to: 0.8 }
                PropertyClip { start: 1.2; duration: 0.6; from: 1; to: 0.35 }
            }
            PropertyTrack {
                binding: flash; propertyName: "opacity"
                PropertyClip { start: 1.15; duration: 0.12; from: 0; to: 1 }
                PropertyClip { start: 1.27; duration: 0.5; from: 1; to: 0; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: rays; propertyName: "scale"
                PropertyClip { start: 1.15; duration: 0.7; from: 0.6; to: 1.2; easing.type: Easing.OutCubic }
            }
            ActivationTrack { binding: burst; TimelineClip { start: 1.2; duration: 0.7 } }
            PropertyTrack {
                binding: group.caption; propertyName: "opacity"
                PropertyClip { start: 0; duration: 1.3; from: 0; to: 0 }
                PropertyClip { start: 1.3; duration: 0.35; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
        }
        DirectorSet {
            timelineEvents: DirectorTimelineEvent { key: "CollectibleShown"; time: 1.3 }
        }
    }
    SceneObject {
        id: containerClose
        objectName: "ContainerClose"
        TimelineDirector {
            minimumDuration: 0.6
            PropertyTrack {
                binding: packGlow; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.6; from: 0.35; to: 0 }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: rigShow
        objectName: "RigShow"
        TimelineDirector {
            minimumDuration: 0.6
            PropertyTrack {
                binding: rigSlide; propertyName: "x"
                PropertyClip { start: 0; duration: 0.6; from: 0; to: 0 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.25; from: 0; to: 1 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.6; from: 0.3; to: 1; easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.6; from: 160; to: 0; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: rigNext
        objectName: "RigNext"
        TimelineDirector {
            minimumDuration: 0.45
            PropertyTrack {
                binding: rigSlide; propertyName: "x"
                PropertyClip { start: 0; duration: 0.45; from: 0; to: -group.spacing; easing.type: Easing.OutCubic }
            }
            // A tap can stop the rig's arrival part way; the cards then slide in whole, at their full size.
            PropertyTrack {
                binding: rigRoot; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.45; from: 1; to: 1 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.45; from: 1; to: 1 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.45; from: 0; to: 0 }
            }
        }
        DirectorSet {
            timelineEvents: DirectorTimelineEvent { key: "CollectibleShown"; time: 0.3 }
        }
    }
    SceneObject {
        id: rigHide
        objectName: "RigHide"
        TimelineDirector {
            minimumDuration: 0.5
            PropertyTrack {
                binding: rigSlide; propertyName: "x"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: 0 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "opacity"
                PropertyClip { start: 0.1; duration: 0.4; from: 1; to: 0 }
            }
            PropertyTrack {
                binding: rigRoot; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: -420; easing.type: Easing.InCubic }
            }
        }
        DirectorSet {}
    }

    // Behind everything: the light of the pack.
    Item {
        id: background
        objectName: "Background"
        anchors.fill: parent

        Item {
            id: light
            anchors.fill: parent
            opacity: 0

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00000000" }
                    GradientStop { position: 0.55; color: Qt.rgba(group.tint.r, group.tint.g, group.tint.b, 0.14) }
                    GradientStop { position: 1; color: "#00000000" }
                }
            }
            Glow { id: packGlow; anchors.centerIn: parent; size: 1400; color: group.tint; opacity: 0 }
            RawImage {
                id: rays
                anchors.centerIn: parent
                width: 1600
                height: 1600
                source: "qrc:/ui/splash/rays.png"
                color: group.tint
                opacity: 0.3
                raycastTarget: false
                material: Material { blend: Material.Add }
                NumberAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
            }
        }
    }
    // The pack itself: its front takes the pack's art, its back and edge the common look.
    SpaceObject {
        id: world
        objectName: "World"

        SpaceObject {
            id: pack
            objectName: "PackModel"
            localScale: Qt.vector3d(0, 0, 0)

            MeshObject {
                id: packFront
                objectName: "UIFront"
                shape: MeshFilter.CardFront; size: Qt.vector3d(2.0, 2.9, 0.12); cornerRadius: 0.12
                materials: Material { color: "white" }
            }
            MeshObject {
                objectName: "UIBack"
                shape: MeshFilter.CardBack; size: Qt.vector3d(2.0, 2.9, 0.12); cornerRadius: 0.12
                materials: Material { color: Qt.darker(group.tint, 2.2) }
            }
            MeshObject {
                shape: MeshFilter.CardEdge; size: Qt.vector3d(2.0, 2.9, 0.12); cornerRadius: 0.12
                materials: Material { color: group.tint }
            }
        }
    }
    // In front: the flash of the opening and the rig of cards.
    Item {
        id: front
        objectName: "Front"
        anchors.fill: parent

        // The burst's light comes from the pack and leaves the screen's edges dark: a screen gone white
        // would hide the cards coming out.
        Glow { id: flash; objectName: "PackFlash"; size: 1500; color: Theme.alpha(Theme.white, 0.75); opacity: 0 }
        SceneObject {
            id: burst
            anchors.centerIn: parent
            width: 1
            height: 1
            visible: false
            ParticleImage {
                looping: false; rate: 0; burstCount: 60; shape: Particles.Circle
                shapeSize: Qt.vector3d(220, 300, 0)
                startLifetime: Qt.vector2d(0.6, 1.2)
                startSpeed: Qt.vector2d(500, 1300); startSize: Qt.vector2d(30, 90); drag: 1.2
                startColor: [group.tint, "white"]; colorOverLifetime: ["white", "#00ffffff"]
                materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
            }
        }
        Item {
            id: rigRoot
            objectName: "PackRig"

            property real offsetY: 0

            anchors.centerIn: parent
            anchors.verticalCenterOffset: offsetY - Theme.gapHuge
            width: 1
            height: 1
            opacity: 0

            Item {
                id: rigSlide
                width: 1
                height: 1

                RigPlace { id: place0; objectName: "RigPlace0"; x: -width / 2 }
                RigPlace { id: place1; objectName: "RigPlace1"; x: group.spacing - width / 2 }
                RigPlace { id: place2; objectName: "RigPlace2"; x: 2 * group.spacing - width / 2 }
            }
        }
    }

    SceneObject {
        id: model
        objectName: "PackModelView"
        ContainerCelebrationModel {
            meshRenderer: packFront
            defaultTexture: "qrc:/ui/design/images/pack.png"
            defaultMaterialKey: "default"
            materials: materialMap
        }
        ContainerCelebrationMaterialMap {
            id: materialMap
            MaterialPair { key: "default"; material: Material { color: group.tint } }
            MaterialPair { key: "premier"; material: Material { color: "white" } }
            MaterialPair { key: "skyline"; material: Material { color: "white" } }
            MaterialPair { key: "velocity"; material: Material { color: "white" } }
            MaterialPair { key: "matchday"; material: Material { color: "white" } }
            MaterialPair { key: "crests"; material: Material { color: "white" } }
            MaterialPair { key: "legacy"; material: Material { color: "#d9d2c3" } }
            MaterialPair { key: "horizon"; material: Material { color: "white" } }
            MaterialPair { key: "honours"; material: Material { color: "white" } }
        }
    }
    SceneObject {
        id: rig
        objectName: "PackRigView"
        ContainerCelebrationRig { attachPoints: [place0, place1, place2] }
    }
}
