import QtQuick
import Vexlin

// Cuts its children to a shape: rounded corners, or the opaque parts of the item `shape`. For a plain rectangle,
// `clip: true` on any item is cheaper.
SceneObject {
    id: mask

    property real radius: 0
    property Item shape: null

    clip: true
    layer.enabled: radius > 0 || shape !== null
    layer.smooth: true
    layer.mipmap: true
    layer.effect: ShaderEffect {
        readonly property size size: Qt.size(mask.width, mask.height)
        readonly property real radius: Math.min(mask.radius, mask.width / 2, mask.height / 2)
        readonly property real useShape: mask.shape ? 1 : 0
        readonly property ShaderEffectSource shape: ShaderEffectSource {
            sourceItem: mask.shape
            hideSource: true
        }

        fragmentShader: "qrc:/engine/geometry/Mask.frag.qsb"
    }
}
