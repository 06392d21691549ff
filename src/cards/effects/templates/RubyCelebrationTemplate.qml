import QtQuick
import Vexlin

// Ruby's celebration: a red flare, sparks thrown wide and a second wave.
SceneObject {
    objectName: "RubyCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet]; showAction: light.showStep; hideAction: light.hideStep; collectibleVfxTracks: [] }
    CelebrationBurst {
        id: light
        accent: "#e8203f"; secondAccent: "#ff9aa8"
        sparkCount: 36; reach: 850; flareSize: 1500; duration: 1.4; secondWave: true
    }
}
