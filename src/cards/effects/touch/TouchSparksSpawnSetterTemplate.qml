import QtQuick
import Vexlin

// The setter that a touch-sparks effect puts on each touchable surface: its spawn view copies the effect's
// spark bursts along the finger's drag and lets each go after a second and a half.
SpaceObject {
    objectName: "TouchSparksSetter"

    TouchSpawnViewSetter {
        view: spawnView
        selectedParticleOptions: [VfxGroups.LocalParticle]
    }
    SpaceObject {
        objectName: "TouchSpawnView"
        TouchSpawnView {
            id: spawnView
            pool: pool
            spawnOption: TouchSpawnView.SpawnDuringDrag
            despawnOption: TouchSpawnView.Immediate
            msDespawnDelay: 1500
            dragThreshold: 0.12
        }
        GameObjectPool { id: pool; maxPoolCount: 10 }
    }
}
