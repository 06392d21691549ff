import QtQuick
import Vexlin

// The reveal every card gets: a soft white flare and a handful of sparks.
SceneObject {
    objectName: "RevealDefaultCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet]; showAction: light.showStep; hideAction: light.hideStep; collectibleVfxTracks: [] }
    CelebrationBurst {
        id: light
        accent: "#e8ecf2"; secondAccent: "#ffffff"
        sparkCount: 16; reach: 500; flareSize: 1100; duration: 1.0; secondWave: false
        flareOpacity: 0.4; haloOpacity: 0.45
    }
}
