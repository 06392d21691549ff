import QtQuick
import Vexlin

// Touch paint: in inspect mode's interact mode the finger paints a rainbow sheen onto a 3D card, which fades
// as the effect's trail says or stays for good. The sheet in front of the face is the touchable surface.
SpaceObject {
    id: effect
    objectName: "TouchPaintMeshVfx"

    property vector3d cardSize: Qt.vector3d(2.3, 3.2, 1)

    MeshCollectibleVfx {
        hasInpectInteraction: true
        rendererGroupAssignments: VfxRendererGroupAssignment { assignment: VfxGroups.LocalRenderers; assigned: [sheet] }
        materialAssignments: [
            VfxMaterialGroupAssignment { assignment: VfxGroups.PrimaryMaterial; assigned: look },
            VfxMaterialGroupAssignment { assignment: VfxGroups.SecondaryMaterial; assigned: brush }
        ]
        attributesSequence: [useLook, shading, touch]
    }
    Material { id: look; shader: "TouchPaint"; blend: Material.Add }
    Material { id: brush; shader: "SoftDot"; blend: Material.Transparency; color: "white" }

    VfxAttributeAssignMaterial {
        id: useLook
        selectedMaterial: VfxGroups.PrimaryMaterial
        selectedRenderGroups: [VfxGroups.LocalRenderers]
    }
    VfxAttributeMaterialShaderControl {
        id: shading
        selectedMaterials: [VfxGroups.PrimaryMaterial]
        setters: [tint, tilt, blendMode]
    }
    ShaderColorSetter { id: tint; shaderProperty: "_Color"; colorOption: ShaderColorSetter.DataColor; value: "white" }
    ShaderGyroSetter { id: tilt }
    ShaderBlendModeSetter {
        id: blendMode
        stringOption: ShaderBlendModeSetter.DataStringAttribute
        attributeKey: "blend"
        blendMode: ShaderBlendModeSetter.Add
    }
    VfxAttributeTouchViewControl {
        id: touch
        selectedRenderGroups: [VfxGroups.LocalRenderers]
        touchViewTemplates: [Component { TouchPaintSetterTemplate {} }]
    }

    MeshObject {
        id: sheet
        objectName: "PaintSheet"
        size: effect.cardSize
        // Just in front of the face, so that it is drawn over it.
        localPosition: Qt.vector3d(0, 0, -0.04)
        // Touch input is switched on with the card's effect interaction.
        MeshCollider { enabled: false }
    }
}
