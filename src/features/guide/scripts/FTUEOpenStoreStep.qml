import Vexlin

// Points at the store button of the bar; the step ends when the store has opened.
GuideBlueprintSO {
    interactionType: GuideInteraction.NAV
    analyticsActionEvent: "ftue_guide.open_store"
    closeMode: [Tooltip.ForceInteraction]

    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_OPEN_STORE_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_OPEN_STORE_SUBTITLE" } }
}
