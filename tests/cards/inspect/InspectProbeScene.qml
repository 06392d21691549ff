import QtQuick
import Vexlin

// A screen's 3D scene with one card in it, for inspect mode to take over.
Canvas {
    Rectangle { id: table; objectName: "Table"; anchors.fill: parent; color: "#101828" }

    SpaceObject {
        id: eye
        objectName: "Eye"
        localPosition: Qt.vector3d(0, 0, -9)
        Camera { viewport: table; world: world; fieldOfView: 40 }
        MaskedPhysicsRaycaster { objectName: "Raycaster"; activateTouch: false }
    }

    SpaceObject {
        id: world
        objectName: "World"

        SpaceObject {
            objectName: "CardA"
            InspectProbeController { objectName: "ControllerA" }
            InspectProbeView {
                objectName: "ViewA"
                verticalRotationRoot: tiltA; horizontalRotationRoot: turnA; boundsCollider: boundsA
            }
            SpaceObject {
                id: tiltA
                objectName: "TiltA"
                BoxCollider { id: boundsA; size: Qt.vector3d(2.3, 3.2, 0.05); enabled: false }
                SpaceObject {
                    id: turnA
                    objectName: "TurnA"
                    MeshObject {
                        shape: MeshFilter.CardFront; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.12
                        materials: Material { color: "#d04040" }
                    }
                    MeshObject {
                        shape: MeshFilter.CardBack; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.12
                        materials: Material { color: "#4060d0" }
                    }
                    MeshObject {
                        shape: MeshFilter.CardEdge; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.12
                        materials: Material { color: "#e0e0e0" }
                    }
                }
            }
        }

        SpaceObject {
            objectName: "CardB"
            localPosition: Qt.vector3d(3, 0, 0)
            InspectProbeController { objectName: "ControllerB" }
            InspectProbeView { objectName: "ViewB"; verticalRotationRoot: tiltB; horizontalRotationRoot: turnB; boundsCollider: boundsB }
            SpaceObject {
                id: tiltB
                BoxCollider { id: boundsB; size: Qt.vector3d(2.3, 3.2, 0.05); enabled: false }
                SpaceObject { id: turnB; objectName: "TurnB" }
            }
        }
    }
}
