import QtQuick
import Vexlin

// A card effect that one shader draws over a flat card face. The card's effect data tint it (the
// definition's colour), mask it (the card's mask) and its tilt follows the phone; `extraSetters` add the
// effect's own values.
SceneObject {
    id: effect

    property string shaderName: "HoloFoil"
    property bool masked: true
    property int blend: Material.Add
    property var extraSetters: []

    anchors.fill: parent

    UICollectibleVfx {
        graphicGroupAssignments: VfxGraphicGroupAssignment { assignment: VfxGroups.LocalGraphics; assigned: [sheet] }
        materialAssignments: VfxMaterialGroupAssignment { assignment: VfxGroups.PrimaryMaterial; assigned: look }
        attributesSequence: [useLook, shading]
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
        selectedGraphicGroups: [VfxGroups.LocalGraphics]
    }
    VfxAttributeMaterialShaderControl {
        id: shading
        selectedMaterials: [VfxGroups.PrimaryMaterial]
        setters: (effect.masked ? [tint, tilt, mask] : [tint, tilt]).concat(effect.extraSetters)
    }
    ShaderColorSetter { id: tint; shaderProperty: "_Color"; colorOption: ShaderColorSetter.DataColor }
    ShaderGyroSetter { id: tilt }
    ShaderTextureSetter { id: mask; shaderProperty: "_Mask"; textureOption: ShaderTextureSetter.DataMask }

    RawImage {
        id: sheet
        objectName: "EffectSheet"
        anchors.fill: parent
        raycastTarget: false
    }
}
