import QtQuick
import Vexlin

SceneObject {
    objectName: "Only"
    Witness { label: "own" }
}
