import QtQuick
import Vexlin

// A card that can be painted in inspect mode shows, on flat faces, a faint rainbow where the paint will go.
FlatShaderEffect {
    objectName: "TouchPaintHintUiVfx"
    shaderName: "HoloFoil"
    extraSetters: [bands]

    ShaderFloatSetter { id: bands; shaderProperty: "_BandScale"; value: 1.5 }
}
