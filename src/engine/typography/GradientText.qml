import QtQuick
import Vexlin

// A text tinted from corner to corner while `enableVertexGradient` is on: the corners' colours multiply the
// text's own. A preset, when there is one, is shown instead of the text's own gradient.
Text {
    id: text

    property bool enableVertexGradient: false
    property VertexGradient colorGradient: null
    property TextGradientPreset colorGradientPreset: null
    readonly property VertexGradient shownGradient: colorGradientPreset ?? colorGradient

    layer.enabled: enableVertexGradient && shownGradient !== null
    layer.effect: ShaderEffect {
        readonly property color topLeft: text.shownGradient?.topLeft ?? "white"
        readonly property color topRight: text.shownGradient?.topRight ?? "white"
        readonly property color bottomLeft: text.shownGradient?.bottomLeft ?? "white"
        readonly property color bottomRight: text.shownGradient?.bottomRight ?? "white"

        fragmentShader: "qrc:/engine/typography/VertexGradient.frag.qsb"
    }
}
