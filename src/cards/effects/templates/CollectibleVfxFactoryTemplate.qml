import QtQuick
import Vexlin

// The card effects of every edition: each effect template in a flat ("ui") and a 3D ("mesh") variant. An
// edition's group restyles or adds templates over the common one.
Item {
    CollectibleVfxTemplateGroup {
        id: common
        objectVfxTemplates: [
            CollectibleVfxTemplate {
                vfxTemplateId: "holo_foil"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "HoloFoilUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "HoloFoilMeshVfxTemplate" }
                ]
            },
            CollectibleVfxTemplate {
                vfxTemplateId: "refractor"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "RefractorSheenUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "RefractorSheenMeshVfxTemplate" }
                ]
            },
            CollectibleVfxTemplate {
                vfxTemplateId: "gold_sweep"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "GoldSweepUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "GoldSweepMeshVfxTemplate" }
                ]
            },
            CollectibleVfxTemplate {
                vfxTemplateId: "sparkles"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "SparklesUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "SparklesMeshVfxTemplate" }
                ]
            },
            // The finger paints only on 3D cards, where it can touch the card's surface; flat faces show a hint.
            CollectibleVfxTemplate {
                vfxTemplateId: "touchpaint"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "TouchPaintHintUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "TouchPaintMeshVfxTemplate" }
                ]
            },
            CollectibleVfxTemplate {
                vfxTemplateId: "glow_border"
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "GlowBorderUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "GlowBorderMeshVfxTemplate" }
                ]
            },
            CollectibleVfxTemplate {
                vfxTemplateId: "touchsparks"
                // Flat cards can't be touched for sparks; they show the hint that the 3D card can.
                vfxPairings: [
                    CollectibleVfxPairing { pairingKey: "ui"; vfx: "TouchSparksHintUiVfxTemplate" },
                    CollectibleVfxPairing { pairingKey: "mesh"; vfx: "TouchSparksMeshVfxTemplate" }
                ]
            }
        ]
    }
    // The club editions draw their award shine as a refractor's streaks rather than foil bands.
    CollectibleVfxTemplateGroup {
        id: clubs
        objectVfxTemplates: CollectibleVfxTemplate {
            vfxTemplateId: "holo_foil"
            vfxPairings: CollectibleVfxPairing { pairingKey: "mesh"; vfx: "RefractorSheenMeshVfxTemplate" }
        }
    }
    CollectibleVfxFactory {
        commonVFXTemplateGroup: common
        appVFXTemplateGroups: [CollectibleVfxAppTemplateGroup { app: "Soccer"; templateGroup: clubs }]
    }
}
