import QtQuick
import Vexlin

// A scene object with a place in space.
SceneObject {
    property alias localPosition: place.localPosition
    property alias localEulerAngles: place.localEulerAngles
    property alias localScale: place.localScale
    property alias renderLayer: place.layer

    Transform { id: place }
}
