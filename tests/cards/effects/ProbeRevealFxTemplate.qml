import QtQuick
import Vexlin

// A celebration for the factory's tests: a show that lasts a second and a hide that ends at once.
SceneObject {
    objectName: "ProbeReveal"
    CelebrationFx { showAction: show; hideAction: hide }
    SequenceActionDelay { id: show; time: 1 }
    SequenceActionDelay { id: hide; time: 0 }
}
