import Vexlin

// A step that completes at once and reports nothing.
GuideBlueprintSO {
    interactionType: GuideInteraction.NONE
    fullScreen: true
    titleTerm: "FTUE/GUIDE_COLLECTION_TITLE"
}
