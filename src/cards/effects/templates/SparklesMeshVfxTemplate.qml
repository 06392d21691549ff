import QtQuick
import Vexlin

// Masked sparkles: glints that rise just in front of a 3D card's face, tinted by the definition.
SpaceObject {
    objectName: "SparklesMeshVfx"

    MeshCollectibleVfx {
        particleAssignments: VfxParticleGroupAssignment { assignment: VfxGroups.LocalParticle; assigned: [sparks] }
        attributesSequence: [tint, play]
    }
    VfxAttributeParticleColor { id: tint; selectedParticleGroups: VfxGroups.LocalParticle; useDataColor: true }
    VfxAttributePlayParticleGroup { id: play; selectedParticleGroups: [VfxGroups.LocalParticle] }

    SpaceObject {
        localPosition: Qt.vector3d(0, 0, -0.08)
        ParticleVfxBinding { id: sparks; particle: glints }
        SpaceObject {
            ParticleSystem {
                id: glints
                rate: 30
                shape: Particles.Box
                shapeSize: Qt.vector3d(2.1, 3.0, 0)
                spread: 10
                startLifetime: Qt.vector2d(1.2, 2.4)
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
