import QtQuick
import Vexlin

// The reveal of award cards: a wide gold flare, a double ring of sparks, and the card's border set alight.
SceneObject {
    objectName: "RevealSpotlightCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet, glowSet]; showAction: show; hideAction: light.hideStep; collectibleVfxTracks: [generator] }
    CelebrationBurst {
        id: light
        accent: "#ffd27a"; secondAccent: "#fff3c4"
        sparkCount: 40; reach: 900; flareSize: 1700; duration: 1.6; secondWave: true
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
        vfxData: VfxDataModelInitializer { channels: [0]; pairingKeys: ["ui"]; templateIds: ["glow_border"]; intensity: 1; colors: VfxKeyedEntry { color: "#ffd27a" } }
    }
}
