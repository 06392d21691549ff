import Vexlin

// A claim step that scene items point at.
GuideBlueprintSO {
    interactionType: GuideInteraction.CLAIM
    analyticsActionEvent: "probe.tracked"
    closeMode: [Tooltip.ForceInteraction]

    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_CLAIM_REWARD_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_CLAIM_REWARD_SUBTITLE" } }
}
