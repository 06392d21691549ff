import Vexlin

// Explains trading, the first time a trade screen opens.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "trade_guide.seen"
    titleTerm: "FTUE/GUIDE_TRADE_TITLE"
    subtitleTerm: "FTUE/GUIDE_TRADE_SUBTITLE"
    closeMode: [Tooltip.Button]
    closeTerm: "FTUE/GUIDE_TRADE_CLOSE"
}
