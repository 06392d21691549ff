import QtQuick
import Vexlin

// Holographic foil: rainbow bands that slide across the card as it tilts.
SpaceShaderEffect {
    objectName: "HoloFoilMeshVfx"
    shaderName: "HoloFoil"
    extraSetters: [speed, bands]

    ShaderFloatSetter { id: speed; shaderProperty: "_Speed"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "speed"; value: 1 }
    ShaderFloatSetter { id: bands; shaderProperty: "_BandScale"; floatOption: ShaderFloatSetter.DataFloatAttribute; attributeKey: "band_scale"; value: 3 }
}
