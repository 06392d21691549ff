import QtQuick
import Vexlin

// A bare 3D card for the mesh-display tests: a thick and a flat display of two live face canvases.
Canvas {
    Rectangle { id: table; anchors.fill: parent; color: "#101828" }

    SpaceObject {
        objectName: "Eye"
        localPosition: Qt.vector3d(0, 0, -7)
        Camera { id: eye; viewport: table; world: card }
    }

    SpaceObject {
        id: card
        objectName: "Card"

        CardMeshDisplayController {
            id: display
            objectName: "Display"
            frontTransform: frontAnchor; backTransform: backAnchor
            front_rtCtrl: frontController; back_rtCtrl: backController
            frontCanvas: frontFace; backCanvas: backFace
            frontRoot: frontRoot; backRoot: backRoot
            meshCardDisplay: thick; flatCardDisplay: flat
            thickness: 0.1
        }

        SpaceObject { id: frontAnchor; objectName: "FrontAnchor" }
        SpaceObject { id: backAnchor; objectName: "BackAnchor" }

        SpaceObject {
            id: scaleRoot
            objectName: "ScaleRoot"
            CardMeshDisplayView {
                id: thick
                scaleRoot: scaleRoot; frontSocket: frontSocket; backSocket: backSocket
                frontRendererGroup: RendererIndexedMaterial { renderer: frontMesh }
                backRendererGroup: RendererIndexedMaterial { renderer: backMesh }
                edgeRendererGroup: RendererIndexedMaterial { renderer: edgeMesh }
            }
            SpaceObject { id: frontSocket; localPosition: Qt.vector3d(0, 0, -0.5) }
            SpaceObject { id: backSocket; localPosition: Qt.vector3d(0, 0, 0.5) }

            MeshObject {
                id: frontMesh
                objectName: "FrontMesh"
                shape: MeshFilter.CardFront; size: Qt.vector3d(2.3, 3.2, 1); cornerRadius: 0.12
                materials: [Material { renderQueue: 2000 }, Material { renderQueue: 2001 }]
                MeshCollider {}
                Camera { id: frontCamera; canvas: frontFace }
                CollectibleRenderTextureController {
                    id: frontController
                    objectName: "FrontController"
                    canvas: frontFace; camera: frontCamera; meshFilter: frontMesh
                    rendererGroups: [RendererIndexedMaterial { renderer: frontMesh }]
                }
                Canvas {
                    id: frontFace
                    width: 736; height: 1024; offscreen: true
                    GraphicRaycaster {}
                    SceneObject {
                        id: frontRoot
                        objectName: "FrontRoot"
                        anchors.fill: parent
                        Rectangle { anchors.fill: parent; color: "red" }
                    }
                }
            }
            MeshObject {
                id: backMesh
                objectName: "BackMesh"
                shape: MeshFilter.CardBack; size: Qt.vector3d(2.3, 3.2, 1); cornerRadius: 0.12
                Camera { id: backCamera; canvas: backFace }
                CollectibleRenderTextureController {
                    id: backController
                    objectName: "BackController"
                    canvas: backFace; camera: backCamera; scale: 0.5
                    rendererGroups: [RendererIndexedMaterial { renderer: backMesh }, RendererIndexedMaterial {}]
                }
                Canvas {
                    id: backFace
                    width: 736; height: 1024; offscreen: true
                    SceneObject {
                        id: backRoot
                        objectName: "BackRoot"
                        anchors.fill: parent
                        Rectangle { anchors.fill: parent; color: "blue" }
                    }
                }
            }
            MeshObject {
                id: edgeMesh
                shape: MeshFilter.CardEdge; size: Qt.vector3d(2.3, 3.2, 1); cornerRadius: 0.12
                materials: Material { color: "lime" }
            }
        }

        SpaceObject {
            objectName: "Flat"
            CardMeshDisplayView {
                id: flat
                frontRendererGroup: RendererIndexedMaterial { renderer: flatFront }
                backRendererGroup: RendererIndexedMaterial { renderer: flatBack }
            }
            MeshObject { id: flatFront; objectName: "FlatFront"; size: Qt.vector3d(2.3, 3.2, 1) }
            MeshObject {
                id: flatBack
                objectName: "FlatBack"
                size: Qt.vector3d(2.3, 3.2, 1); localEulerAngles: Qt.vector3d(0, 180, 0)
            }
        }
    }
}
