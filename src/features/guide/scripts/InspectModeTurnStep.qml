import Vexlin

// Inspect mode's guide begins with the gestures that turn a card.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "inspect_guide.turn"
    titleTerm: "FTUE/GUIDE_INSPECT_TURN_TITLE"
    subtitleTerm: "FTUE/GUIDE_INSPECT_TURN_SUBTITLE"
    closeMode: [Tooltip.Button]
    closeTerm: "FTUE/GUIDE_INSPECT_TURN_CLOSE"
    showScrim: false
}
