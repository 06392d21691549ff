import QtQuick
import Vexlin

// An object in space that shows one of the built-in shapes.
SpaceObject {
    property alias shape: filter.shape
    property alias size: filter.size
    property alias cornerRadius: filter.cornerRadius
    property alias materials: meshRenderer.materials

    MeshFilter { id: filter }
    MeshRenderer { id: meshRenderer }
}
