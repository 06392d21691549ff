import QtQuick
import Vexlin

// An effect object for the factory's tests: one step that answers after a frame.
SceneObject {
    objectName: "ProbeVfx"
    CollectibleVfx { attributesSequence: [step] }
    ProbeVfxAttribute { id: step }
}
