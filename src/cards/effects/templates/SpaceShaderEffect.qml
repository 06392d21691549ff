import QtQuick
import Vexlin

// A card effect that one shader draws on a sheet just in front of a 3D card's face. The card's effect data
// tint and mask it, and its tilt follows the phone; `extraSetters` add the effect's own values. While it adds
// light over a face that its place lends, the face draws the light in its own pass through the shader's
// face variant, and the sheet draws nothing.
SpaceObject {
    id: effect

    property string shaderName: "HoloFoil"
    property bool masked: true
    property int blend: Material.Add
    property var extraSetters: []
    property string faceShaderName: shaderName + "OnFace"
    property vector3d cardSize: Qt.vector3d(2.3, 3.2, 1)
    property real cardCorner: 0.12

    MeshCollectibleVfx {
        rendererGroupAssignments: VfxRendererGroupAssignment { assignment: VfxGroups.LocalRenderers; assigned: [sheet] }
        materialAssignments: VfxMaterialGroupAssignment { assignment: VfxGroups.PrimaryMaterial; assigned: look }
        attributesSequence: [useLook, shading, onFace]
    }
    Material {
        id: look
        shader: effect.shaderName
        blend: effect.blend
        property real _FADEBLEND_ADD: effect.blend === Material.Add ? 1 : 0
        property real _FADEBLEND_NONE: effect.blend === Material.Transparency ? 1 : 0
        property real _FADEBLEND_MULTIPLY: effect.blend === Material.Multiply ? 1 : 0
        property real _FADEBLEND_2XMULTIPLY: effect.blend === Material.Multiply2X ? 1 : 0
    }
    VfxAttributeAssignMaterial {
        id: useLook
        selectedMaterial: VfxGroups.PrimaryMaterial
        selectedRenderGroups: [VfxGroups.LocalRenderers]
    }
    VfxAttributeMaterialShaderControl {
        id: shading
        selectedMaterials: [VfxGroups.PrimaryMaterial]
        setters: (effect.masked ? [tint, tilt, mask] : [tint, tilt]).concat(effect.extraSetters)
    }
    VfxAttributeLightOnFace {
        id: onFace
        selectedRenderGroups: [VfxGroups.LocalRenderers]
        faceShader: effect.faceShaderName
    }
    ShaderColorSetter { id: tint; shaderProperty: "_Color"; colorOption: ShaderColorSetter.DataColor }
    ShaderGyroSetter { id: tilt }
    ShaderTextureSetter { id: mask; shaderProperty: "_Mask"; textureOption: ShaderTextureSetter.DataMask }

    MeshObject {
        id: sheet
        objectName: "EffectSheet"
        // The card's face, flat: its shape smooths its own outline.
        shape: MeshFilter.CardFront
        size: Qt.vector3d(effect.cardSize.x, effect.cardSize.y, 0)
        cornerRadius: effect.cardCorner
        // Just in front of the face, so that it is drawn over it.
        localPosition: Qt.vector3d(0, 0, -0.04)
    }
}
