import Vexlin

// Asks on the mystery box whether to be told when it is ready; the buttons name the answer.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    closeMode: []

    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "FTUE/GUIDE_NOTIFICATION_TITLE" } }
    TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "FTUE/GUIDE_NOTIFICATION_SUBTITLE" } }
    TooltipBlueprintData {
        type: Tooltip.ButtonGroup
        buttonGroupData: TooltipButtonBlockData {
            TooltipButtonData { term: "FTUE/GUIDE_NOTIFICATION_OPT_OUT"; type: Tooltip.Muted }
            TooltipButtonData { term: "FTUE/GUIDE_NOTIFICATION_OPT_IN"; type: Tooltip.CallToAction }
        }
    }
}
