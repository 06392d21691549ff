import Vexlin

// Points at the timed reward on home; the step ends when its celebration does.
GuideBlueprintSO {
    interactionType: GuideInteraction.CLAIM
    analyticsActionEvent: "ftue_guide.claim_reward"
    closeMode: [Tooltip.ForceInteraction]

    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_CLAIM_REWARD_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_CLAIM_REWARD_SUBTITLE" } }
}
