import QtQuick
import Vexlin

// A gold sweep: a warm band of light that crosses the card every few seconds.
FlatShaderEffect {
    objectName: "GoldSweepUiVfx"
    shaderName: "GoldSweep"
    masked: false
    extraSetters: [period, bandWidth]

    ShaderFloatSetter { id: period; shaderProperty: "_Period"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "period"; value: 3 }
    ShaderFloatSetter { id: bandWidth; shaderProperty: "_Width"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "width"; value: 0.12 }
}
