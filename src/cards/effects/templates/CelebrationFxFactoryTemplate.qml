import QtQuick
import Vexlin

// The celebrations of revealed cards for every edition: "default" for every card, "spotlight" for those whose
// "celebration_effects" name it, and one for each parallel by its name, grander as the parallel is rarer.
Item {
    CelebrationFxTemplateGroup {
        id: common
        revealFxTemplates: [
            CelebrationFxTemplate { templateId: "default"; celebrationFx: "RevealDefaultCelebrationTemplate" },
            CelebrationFxTemplate { templateId: "spotlight"; celebrationFx: "RevealSpotlightCelebrationTemplate" }
        ]
        parallelFxTemplates: [
            CelebrationFxTemplate { templateId: "Silver"; celebrationFx: "SilverCelebrationTemplate" },
            CelebrationFxTemplate { templateId: "Sapphire"; celebrationFx: "SapphireCelebrationTemplate" },
            CelebrationFxTemplate { templateId: "Ruby"; celebrationFx: "RubyCelebrationTemplate" },
            CelebrationFxTemplate { templateId: "Gold"; celebrationFx: "GoldCelebrationTemplate" },
            CelebrationFxTemplate { templateId: "Prism"; celebrationFx: "PrismCelebrationTemplate" }
        ]
    }
    // The multi-edition build greets every award with the grandest light.
    CelebrationFxTemplateGroup {
        id: showcase
        revealFxTemplates: CelebrationFxTemplate { templateId: "spotlight"; celebrationFx: "PrismCelebrationTemplate" }
    }
    CelebrationFxFactory {
        commonVFXTemplateGroup: common
        appVFXTemplateGroups: [CelebrationFxAppTemplateGroup { app: "Quennel"; templateGroup: showcase }]
    }
}
