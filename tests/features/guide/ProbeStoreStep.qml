import Vexlin

// Waits for one of two products.
GuideBlueprintSO {
    interactionType: GuideInteraction.STORE
    analyticsActionEvent: "probe.store"
    ids: ["product-a", "product-b"]
    closeMode: [Tooltip.ForceInteraction]
}
