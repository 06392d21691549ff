import QtQuick
import Vexlin

// The card detail screen's 3D stage: the cards hang on a rig that follows the carousel, in front of a backdrop
// that darkens for the theater view. The screen points `carousel` at its snap scroll view and reads the stage's
// presentation and rig.
SceneObject {
    id: stage

    property SnapScrollView carousel
    property QtObject controller
    readonly property alias meshDetailView: meshView
    readonly property alias rig: modelRig

    objectName: "MeshStage"
    anchors.fill: parent

    Image {
        anchors.fill: parent
        color: Theme.sunken
        raycastTarget: false
        material: Material { id: dim; shader: "TheaterBackdrop"; property real _Alpha: 0 }
    }
    Item { id: viewport; objectName: "MeshStageViewport"; anchors.fill: parent }

    SpaceObject {
        id: world

        objectName: "MeshStageWorld"

        MeshCollectibleDetailView {
            id: meshView

            detailController: stage.controller
            rigRoot: rigRoot
            sceneCamera: eye
            raycastCamera: rayEye
            backgroundMaterial: dim
            collecitbleLight: light
            maskedRaycaster: raycaster
        }
        // Where the centred card's own framing puts a camera; scrolling and the theater view move it from here.
        SpaceObject {
            localPosition: Qt.vector3d(0, 0, -12.8)
            Camera { id: eye; viewport: viewport; world: world; fieldOfView: 26; depth: 9 }
            MaskedPhysicsRaycaster { id: raycaster; activateTouch: false }
            // Casts the rays of touches on the cards' faces, and so follows the camera; it draws nothing.
            SpaceObject {
                Camera { id: rayEye; viewport: viewport; world: world; fieldOfView: 26; depth: 40; enabled: false }
            }
        }
        SpaceObject {
            localEulerAngles: Qt.vector3d(35, -20, 0)
            Light { id: light; intensity: 1 }
        }
        // The rig rises into view by its root, whose units are scaled so that its rise is a short one.
        SpaceObject {
            localScale: Qt.vector3d(0.06, 0.06, 0.06)
            SpaceObject {
                id: rigRoot

                objectName: "MeshStageRig"
                localScale: Qt.vector3d(1 / 0.06, 1 / 0.06, 1 / 0.06)

                GameObjectPool { id: points; poolObject: Component { SpaceObject {} } }
                SnapScrollModelRig {
                    id: modelRig

                    snapScrollView: stage.carousel
                    attachPointPool: points
                    root: rigRoot
                    spacing: 3.2
                    backstep: 1
                    rotateAngle: 18
                }
            }
        }
    }
}
