import QtQuick
import Vexlin

// The edition's variant of the probe effect.
SceneObject {
    objectName: "ProbeEditionVfx"
    UICollectibleVfx {}
}
