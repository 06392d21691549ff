import Vexlin

// Shows what is new in the collection, the first time it opens.
GuideBlueprintSO {
    interactionType: GuideInteraction.TIP
    fullScreen: true
    analyticsActionEvent: "collection_guide.seen"
    titleTerm: "FTUE/GUIDE_COLLECTION_TITLE"
    subtitleTerm: "FTUE/GUIDE_COLLECTION_SUBTITLE"
    closeMode: [Tooltip.Button]
    closeTerm: "FTUE/GUIDE_COLLECTION_CLOSE"
}
