import QtQuick
import Vexlin

// The look of a new avatar: the light opens behind a gold medallion that spins in from afar wearing the
// avatar's picture, its name rises below, and both leave upwards at a tap. The backdrop and the name go to
// the flat layers, the medallion to the world of the step's camera.
SceneObject {
    id: look

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
        DirectorSetPair { key: "CustomizationShow"; directorSet: show }
        DirectorSetPair { key: "CustomizationHide"; directorSet: hide }
        DirectorSetPair { key: "InfoShow"; directorSet: infoShow }
        DirectorSetPair { key: "InfoHide"; directorSet: infoHide }
    }
    DirectorSetLayerMap { id: layers; layers: [backLayer, worldLayer, frontLayer] }
    DirectorSetViewMap { id: views; viewObjects: [modelView, infoView] }

    // What the celebration fills: the medallion's picture, and the name.
    SceneObject {
        id: modelView

        objectName: "AvatarModel"
        CustomizationCelebrationAvatar {
            meshRenderer: faceRenderer
            defaultTexture: "qrc:/ui/design/images/placeholder.png"
            materialIndex: 1
        }
    }
    SceneObject {
        id: infoView

        objectName: "AvatarInfo"
        CustomizationCelebrationInfoView { title: avatarName }
    }

    // The camera moves in on the medallion, and back out.
    SceneObject {
        id: camIn
        TimelineDirector {
            PropertyTrack {
                binding: dolly; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.9; from: Qt.vector3d(0, 0.6, 11); to: Qt.vector3d(0, 0.6, 2); easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        TimelineDirector {
            PropertyTrack {
                binding: dolly; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.5; from: Qt.vector3d(0, 0.6, 2); to: Qt.vector3d(0, 0.6, 11); easing.type: Easing.InCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgOpen
        TimelineDirector {
            PropertyTrack {
                binding: backdrop; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: 1; easing.type: Easing.OutQuad }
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
        TimelineDirector {
            PropertyTrack {
                binding: backdrop; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.45; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: show
        TimelineDirector {
            PropertyTrack {
                binding: medallion; propertyName: "localEulerAngles"
                PropertyClip { start: 0; duration: 1.1; from: Qt.vector3d(0, 540, 0); to: Qt.vector3d(0, 0, 0); easing.type: Easing.OutCubic }
            }
            PropertyTrack {
                binding: medallion; propertyName: "localScale"
                PropertyClip { start: 0; duration: 0.7; from: Qt.vector3d(0.2, 0.2, 0.2); to: Qt.vector3d(1, 1, 1); easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: halo; propertyName: "opacity"
                PropertyClip { start: 0.6; duration: 0.5; from: 0; to: 0.8; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: halo; propertyName: "scale"
                PropertyClip { start: 0.6; duration: 0.6; from: 0.6; to: 1; easing.type: Easing.OutBack }
            }
        }
        DirectorSet { timelineEvents: [DirectorTimelineEvent { key: "CustomizationShown"; time: 0.8 }] }
    }
    SceneObject {
        id: hide
        TimelineDirector {
            PropertyTrack {
                binding: medallion; propertyName: "localPosition"
                PropertyClip { start: 0; duration: 0.45; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(0, 6, 2); easing.type: Easing.InCubic }
            }
            PropertyTrack {
                binding: medallion; propertyName: "localEulerAngles"
                PropertyClip { start: 0; duration: 0.45; from: Qt.vector3d(0, 0, 0); to: Qt.vector3d(-30, -90, 0); easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: halo; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0.8; to: 0 }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: infoShow
        TimelineDirector {
            PropertyTrack {
                binding: info; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.35; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: info; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.4; from: Theme.gapHuge; to: 0; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: infoHide
        TimelineDirector {
            PropertyTrack {
                binding: info; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }

    // Behind the medallion.
    SceneObject {
        id: backLayer

        objectName: "Background"
        anchors.fill: parent

        SceneObject {
            id: backdrop

            anchors.fill: parent
            opacity: 0

            Rectangle { anchors.fill: parent; color: Theme.sunken }
            RawImage {
                id: rays

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapHuge * 2
                width: 1700
                height: 1700
                source: "qrc:/ui/splash/rays.png"
                color: Theme.gold
                opacity: 0.35
                raycastTarget: false
                material: Material { blend: Material.Add }
            }
            Glow {
                id: halo

                anchors.centerIn: rays
                size: 1100
                color: Theme.gold
                opacity: 0
            }
        }
    }

    // The medallion: the avatar's picture on its face, gold on its back and rim.
    SpaceObject {
        id: worldLayer

        objectName: "World"

        SpaceObject {
            id: dolly

            localPosition: Qt.vector3d(0, 0.6, 11)

            SpaceObject {
                id: medallion

                objectName: "Medallion"
                localScale: Qt.vector3d(0.2, 0.2, 0.2)

                SpaceObject {
                    MeshFilter { shape: MeshFilter.CardFront; size: Qt.vector3d(2.6, 2.6, 0.16); cornerRadius: 1.3 }
                    MeshRenderer {
                        id: faceRenderer
                        materials: [
                            Material { shader: "Unlit"; color: Theme.gold },
                            Material { shader: "Unlit"; blend: Material.Transparency; color: "white" }
                        ]
                    }
                }
                MeshObject {
                    shape: MeshFilter.CardBack; size: Qt.vector3d(2.6, 2.6, 0.16); cornerRadius: 1.3
                    materials: Material { color: Qt.darker(Theme.gold, 1.5) }
                }
                MeshObject {
                    shape: MeshFilter.CardEdge; size: Qt.vector3d(2.6, 2.6, 0.16); cornerRadius: 1.3
                    materials: Material { color: Theme.gold }
                }
            }
        }
    }

    // The name, below the medallion.
    SceneObject {
        id: frontLayer

        objectName: "Front"
        anchors.fill: parent

        VStack {
            id: info

            property real offsetY: 0

            objectName: "AvatarInfoPanel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge * 3 }
            transform: Translate { y: info.offsetY }
            spacing: Theme.gapSmall
            opacity: 0

            OverlineLabel { term: "Redemption/NEW_AVATAR"; color: Theme.gold; centered: true }
            TitleLabel { id: avatarName; objectName: "AvatarName"; centered: true }
            CaptionLabel { term: "Redemption/TAP_TO_CONTINUE"; color: Theme.textSecondary; centered: true }
        }
    }
}
