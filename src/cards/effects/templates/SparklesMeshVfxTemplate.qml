import QtQuick
import Vexlin

// Masked sparkles: glints that rise just in front of a 3D card's face, only where the card's mask is white,
// tinted by the definition. An invisible sheet over the face carries the mask that the points are picked from.
SpaceObject {
    objectName: "SparklesMeshVfx"

    MeshCollectibleVfx {
        rendererGroupAssignments: VfxRendererGroupAssignment { assignment: VfxGroups.LocalRenderers; assigned: [sampleSheet] }
        particleAssignments: VfxParticleGroupAssignment { assignment: VfxGroups.LocalParticle; assigned: [sparks] }
        materialAssignments: VfxMaterialGroupAssignment { assignment: VfxGroups.PrimaryMaterial; assigned: sampled }
        attributesSequence: [tint, play, useSampled, maskIn, rise]
    }
    Material { id: sampled; shader: "Unlit"; property real _ColorMask: 0 }
    VfxAttributeParticleColor { id: tint; selectedParticleGroups: VfxGroups.LocalParticle; useDataColor: true }
    VfxAttributePlayParticleGroup { id: play; selectedParticleGroups: [VfxGroups.LocalParticle] }
    VfxAttributeAssignMaterial {
        id: useSampled
        selectedMaterial: VfxGroups.PrimaryMaterial
        selectedRenderGroups: [VfxGroups.LocalRenderers]
    }
    VfxAttributeMaterialShaderControl { id: maskIn; selectedMaterials: [VfxGroups.PrimaryMaterial]; setters: [mask] }
    ShaderTextureSetter { id: mask; shaderProperty: "_Mask"; textureOption: ShaderTextureSetter.DataMask }
    VfxAttributeParticleOnImageAlpha {
        id: rise
        selectedParticlGroup: VfxGroups.LocalParticle
        selectedRenderGroups: [VfxGroups.LocalRenderers]
        selectedMaterialOption: VfxGroups.PrimaryMaterial
        selectedMaterialParameter: "_Mask"
        particleRoot: emitter
        emitIntervalDefault: Qt.vector2d(0.03, 0.09)
    }

    MeshObject {
        id: sampleSheet
        objectName: "SampleSheet"
        shape: MeshFilter.Grid
        size: Qt.vector3d(2.3, 3.2, 1)
        localPosition: Qt.vector3d(0, 0, -0.05)
    }
    SpaceObject {
        id: emitter
        objectName: "Emitter"
        localPosition: Qt.vector3d(0, 0, -0.08)
        ParticleVfxBinding { id: sparks; particle: glints }
        SpaceObject {
            ParticleSystem {
                id: glints
                rate: 0
                shape: Particles.Sphere
                shapeSize: Qt.vector3d(0.02, 0.02, 0)
                startLifetime: Qt.vector2d(0.8, 1.6)
                startSpeed: Qt.vector2d(0.05, 0.2)
                startSize: Qt.vector2d(0.2, 0.45)
                startRotation: Qt.vector2d(0, 45)
                sizeOverLifetime: [0, 1, 0.6, 0]
                colorOverLifetime: ["#00ffffff", "white", "#00ffffff"]
                materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
            }
        }
    }
}
