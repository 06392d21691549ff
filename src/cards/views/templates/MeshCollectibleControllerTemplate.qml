import QtQuick
import Vexlin

// Holds one card in space: its view, and nothing flat around it.
SpaceObject {
    objectName: "MeshCollectibleController"

    MeshCollectibleController { viewRoot: content }
    SpaceObject { id: content; objectName: "MeshContent" }
}
