import QtQuick
import Vexlin

// Silver's celebration: a cool flare and a light scatter of sparks.
SceneObject {
    objectName: "SilverCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet]; showAction: light.showStep; hideAction: light.hideStep; collectibleVfxTracks: [] }
    CelebrationBurst {
        id: light
        accent: "#aeb9c9"; secondAccent: "#ffffff"
        sparkCount: 20; reach: 600; flareSize: 1200; duration: 1.1; secondWave: false
    }
}
