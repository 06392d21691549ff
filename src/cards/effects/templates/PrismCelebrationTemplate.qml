import QtQuick
import Vexlin

// Prism's celebration, the grandest: a violet flare, two dense waves of sparks and foil that flares across the card.
SceneObject {
    objectName: "PrismCelebration"
    anchors.fill: parent

    CelebrationFx { directorSets: [light.directorSet, glowSet]; showAction: show; hideAction: light.hideStep; collectibleVfxTracks: [generator] }
    CelebrationBurst {
        id: light
        accent: "#b06bff"; secondAccent: "#7fe7ff"
        sparkCount: 64; reach: 1150; flareSize: 1900; duration: 1.9; secondWave: true
    }
    // The card's own effect, lit for a moment as the flare peaks.
    TimelineDirector {
        id: glowTimeline
        minimumDuration: 1.9
        VfxGraphicFloatTrack {
            binding: generator; graphicType: VfxGroups.LocalGraphics
            FloatClip { start: 0; duration: 0.76; value: 1; easeIn: 0.38; easeOut: 0.38 }
        }
    }
    DirectorSet { id: glowSet; director: glowTimeline }
    SequenceActionDirectorSet { id: glowStep; directorSet: glowSet; resetOnComplete: true }
    SequenceActionGroup { id: show; actions: [light.showStep, glowStep] }
    CollectibleVfxGeneratorTrack {
        id: generator
        vfxData: VfxDataModelInitializer { channels: [0]; pairingKeys: ["ui"]; templateIds: ["holo_foil"]; intensity: 1; colors: VfxKeyedEntry { color: "#b06bff" } }
    }
}
