import Vexlin

// A tip over the whole screen that reports itself.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "probe.welcome"
    titleTerm: "FTUE/GUIDE_WELCOME_TITLE"
    closeTerm: "Common/Ok"
    closeMode: [Tooltip.Button]
}
