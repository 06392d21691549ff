import Vexlin

// A last tip without an event of its own.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    titleTerm: "FTUE/GUIDE_CLOSING_TITLE"
    closeTerm: "Common/Ok"
    closeMode: [Tooltip.Button]
}
