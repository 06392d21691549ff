import QtQuick
import Vexlin

// Sapphire's celebration: a blue flare and a fuller ring of sparks.
SceneObject {
    objectName: "SapphireCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet]; showAction: light.showStep; hideAction: light.hideStep; collectibleVfxTracks: [] }
    CelebrationBurst {
        id: light
        accent: "#2f8cff"; secondAccent: "#9ccaff"
        sparkCount: 28; reach: 700; flareSize: 1350; duration: 1.2; secondWave: false
    }
}
