import QtQuick
import Vexlin

// Masked sparkles: glints that rise over a flat card face where its mask is light, tinted by the definition.
SceneObject {
    id: effect
    objectName: "SparklesUiVfx"
    anchors.fill: parent

    UICollectibleVfx {
        particleAssignments: VfxParticleGroupAssignment { assignment: VfxGroups.LocalParticle; assigned: [sparks] }
        attributesSequence: [tint, play]
    }
    VfxAttributeParticleColor { id: tint; selectedParticleGroups: VfxGroups.LocalParticle; useDataColor: true }
    VfxAttributePlayParticleGroup { id: play; selectedParticleGroups: [VfxGroups.LocalParticle] }

    Item {
        anchors.centerIn: parent
        width: 1
        height: 1
        ParticleVfxBinding { id: sparks; particle: glints }
        Item {
            ParticleImage {
                id: glints
                rate: 30
                shape: Particles.Box
                shapeSize: Qt.vector3d(effect.width * 0.9, effect.height * 0.9, 0)
                spread: 10
                startLifetime: Qt.vector2d(1.2, 2.4)
                startSpeed: Qt.vector2d(20, 60)
                startSize: Qt.vector2d(110, 230)
                startRotation: Qt.vector2d(0, 45)
                sizeOverLifetime: [0, 1, 0.6, 0]
                colorOverLifetime: ["#00ffffff", "white", "#00ffffff"]
                materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
            }
        }
    }
}
