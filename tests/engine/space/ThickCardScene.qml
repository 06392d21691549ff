import QtQuick
import Vexlin

// A thick card with a live face, foil over it, and sparks around it.
Canvas {
    readonly property vector3d cardSize: Qt.vector3d(2.3, 3.2, 0.2)
    readonly property real cardCorner: 0.15

    Rectangle { id: table; anchors.fill: parent; color: "#101828" }

    SpaceObject {
        objectName: "Eye"
        localPosition: Qt.vector3d(0, 0, -7)

        Camera { viewport: table }
        PhysicsRaycaster {}
        Light {}
    }

    SpaceObject {
        objectName: "Card"

        MeshObject {
            objectName: "Front"
            shape: MeshFilter.CardFront; size: cardSize; cornerRadius: cardCorner
            materials: [
                Material {},
                Material {
                    shader: "TestFoil"; renderQueue: 3001
                    property color _Sheen: "white"
                    property real _Intensity: 0
                }
            ]

            MeshCollider {}
            Camera { canvas: face }

            Canvas {
                id: face
                objectName: "Face"
                width: 736; height: 1024
                offscreen: true

                GraphicRaycaster {}
                Rectangle { objectName: "Paper"; anchors.fill: parent; color: "red" }
                Text { x: 60; y: 880; text: "Front"; color: "white"; font.pixelSize: 96 }
                Button {
                    objectName: "Favourite"
                    x: 40; y: 40; width: 200; height: 200

                    Rectangle { anchors.fill: parent; color: "yellow" }
                }
            }
        }
        MeshObject {
            objectName: "Back"
            shape: MeshFilter.CardBack; size: cardSize; cornerRadius: cardCorner
            materials: Material { color: "blue" }

            MeshCollider {}
        }
        MeshObject {
            objectName: "Edge"
            shape: MeshFilter.CardEdge; size: cardSize; cornerRadius: cardCorner
            materials: Material { shader: "Lit"; color: "lime"; property vector3d _Ambient: Qt.vector3d(1, 1, 1) }
        }
    }

    SpaceObject {
        objectName: "Sparks"
        localPosition: Qt.vector3d(0, 2.2, 0)

        ParticleSystem {
            seed: 1; rate: 60; prewarm: true; spread: 40
            startSpeed: Qt.vector2d(0, 1.5); startSize: Qt.vector2d(0.1, 0.4); startColor: ["orange", "white"]
            sizeOverLifetime: [1, 1, 0]
            materials: Material { shader: "SoftDot"; blend: Material.Add }
        }
    }
}
