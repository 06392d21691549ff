import Vexlin

// A second tip that reports itself.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "probe.tip"
    titleTerm: "FTUE/GUIDE_TRADE_TITLE"
    closeTerm: "Common/Ok"
    closeMode: [Tooltip.Button]
}
