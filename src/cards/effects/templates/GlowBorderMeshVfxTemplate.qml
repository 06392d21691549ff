import QtQuick
import Vexlin

// A glowing border: soft light along the card's edge that breathes and runs round it.
SpaceShaderEffect {
    objectName: "GlowBorderMeshVfx"
    shaderName: "GlowBorder"
    masked: false
    extraSetters: [thickness, pulse]

    ShaderFloatSetter { id: thickness; shaderProperty: "_Thickness"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "thickness"; value: 0.06 }
    ShaderFloatSetter { id: pulse; shaderProperty: "_Pulse"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "pulse"; value: 2 }
}
