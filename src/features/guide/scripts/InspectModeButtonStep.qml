import Vexlin

// Then it points at the button that switches between turning the card and touching it.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    closeMode: [Tooltip.Button, Tooltip.TapAnywhere]
    closeTerm: "FTUE/GUIDE_INSPECT_MODE_CLOSE"
    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_INSPECT_MODE_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_INSPECT_MODE_SUBTITLE" } }
}
