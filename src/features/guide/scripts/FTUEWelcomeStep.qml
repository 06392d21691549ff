import Vexlin

// The first-time guide opens with a welcome over the whole screen.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "ftue_guide.welcome"
    titleTerm: "FTUE/GUIDE_WELCOME_TITLE"
    subtitleTerm: "FTUE/GUIDE_WELCOME_SUBTITLE"
    closeMode: [Tooltip.Button]
    closeTerm: "FTUE/GUIDE_WELCOME_CLOSE"
    delayInMS: 400
}
