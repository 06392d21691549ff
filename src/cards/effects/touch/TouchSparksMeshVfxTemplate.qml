import QtQuick
import Vexlin

// Touch sparks: in inspect mode's interact mode a drag across a 3D card leaves a trail of spark bursts in the
// effect's colour, each fading on its own.
SpaceObject {
    id: effect
    objectName: "TouchSparksMeshVfx"

    property vector3d cardSize: Qt.vector3d(2.3, 3.2, 1)

    MeshCollectibleVfx {
        hasInpectInteraction: true
        rendererGroupAssignments: VfxRendererGroupAssignment { assignment: VfxGroups.LocalRenderers; assigned: [sheet] }
        particleAssignments: VfxParticleGroupAssignment { assignment: VfxGroups.LocalParticle; assigned: [sparks] }
        attributesSequence: [tint, touch]
    }
    VfxAttributeParticleColor { id: tint; selectedParticleGroups: VfxGroups.LocalParticle; useDataColor: true }
    VfxAttributeTouchViewControl {
        id: touch
        selectedRenderGroups: [VfxGroups.LocalRenderers]
        touchViewTemplates: [Component { TouchSparksSpawnSetterTemplate {} }]
    }

    SpaceObject {
        ParticleVfxBinding { id: sparks; particle: burst }
        SpaceObject {
            ParticleSystem {
                id: burst
                looping: false
                rate: 0
                burstCount: 14
                duration: 0.6
                shape: Particles.Circle
                shapeSize: Qt.vector3d(0.05, 0.05, 0)
                startLifetime: Qt.vector2d(0.4, 0.9)
                startSpeed: Qt.vector2d(0.6, 1.6)
                startSize: Qt.vector2d(0.06, 0.14)
                gravity: Qt.vector3d(0, -1.5, 0)
                sizeOverLifetime: [1, 0.4, 0]
                colorOverLifetime: ["white", "#00ffffff"]
                materials: Material { shader: "SoftDot"; blend: Material.Add }
            }
        }
    }

    MeshObject {
        id: sheet
        objectName: "SparkSheet"
        size: effect.cardSize
        localPosition: Qt.vector3d(0, 0, -0.04)
        // Drawn by nothing: it only catches the finger, once the card's effect interaction is on.
        materials: Material { color: "transparent" }
        MeshCollider { enabled: false }
    }
}
