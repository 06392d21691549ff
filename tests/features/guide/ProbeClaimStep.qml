import Vexlin

// A claim that ends with a celebration.
GuideBlueprintSO {
    interactionType: GuideInteraction.CLAIM
    fullScreen: true
    analyticsActionEvent: "probe.claim"
    titleTerm: "FTUE/GUIDE_CLAIM_REWARD_TITLE"
    closeMode: [Tooltip.Button]
}
