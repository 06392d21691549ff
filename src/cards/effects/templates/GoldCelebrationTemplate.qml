import QtQuick
import Vexlin

// Gold's celebration: a gold flare, two waves of sparks and the card's border lit for a moment.
SceneObject {
    objectName: "GoldCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet, glowSet]; showAction: show; hideAction: light.hideStep; collectibleVfxTracks: [generator] }
    CelebrationBurst {
        id: light
        accent: "#e9b63c"; secondAccent: "#fff0b8"
        sparkCount: 48; reach: 1000; flareSize: 1700; duration: 1.6; secondWave: true
    }
    // The card's own effect, lit for a moment as the flare peaks.
    TimelineDirector {
        id: glowTimeline
        minimumDuration: 1.6
        VfxGraphicFloatTrack {
            binding: generator; graphicType: VfxGroups.LocalGraphics
            FloatClip { start: 0; duration: 0.64; value: 1; easeIn: 0.32; easeOut: 0.32 }
        }
    }
    DirectorSet { id: glowSet; director: glowTimeline }
    SequenceActionDirectorSet { id: glowStep; directorSet: glowSet; resetOnComplete: true }
    SequenceActionGroup { id: show; actions: [light.showStep, glowStep] }
    CollectibleVfxGeneratorTrack {
        id: generator
        vfxData: VfxDataModelInitializer { channels: [0]; pairingKeys: ["ui"]; templateIds: ["glow_border"]; intensity: 1; colors: VfxKeyedEntry { color: "#e9b63c" } }
    }
}
