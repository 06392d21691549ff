import Vexlin

// The first-time guide ends with a last tip over the whole screen.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    titleTerm: "FTUE/GUIDE_CLOSING_TITLE"
    subtitleTerm: "FTUE/GUIDE_CLOSING_SUBTITLE"
    closeMode: [Tooltip.Button]
    closeTerm: "FTUE/GUIDE_CLOSING_CLOSE"
}
