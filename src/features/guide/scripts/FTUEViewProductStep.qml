import Vexlin

// Points at the starter bundle in the store; the step ends when its page has opened.
GuideBlueprintSO {
    interactionType: GuideInteraction.STORE
    analyticsActionEvent: "ftue_guide.view_product"
    closeMode: [Tooltip.ForceInteraction]
    ids: ["product-starter-bundle"]
    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_VIEW_PRODUCT_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_VIEW_PRODUCT_SUBTITLE" } }
}
