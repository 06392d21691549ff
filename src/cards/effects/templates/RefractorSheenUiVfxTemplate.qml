import QtQuick
import Vexlin

// A refractor sheen: prismatic streaks fanning out from a point that follows the tilt.
FlatShaderEffect {
    objectName: "RefractorSheenUiVfx"
    shaderName: "RefractorSheen"
    masked: false
    extraSetters: [streaks]

    ShaderFloatSetter { id: streaks; shaderProperty: "_Streaks"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "streaks"; value: 24 }
}
