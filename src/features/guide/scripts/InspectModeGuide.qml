import Vexlin

// Inspect mode's guide: turning the card, then the button that switches to touching it.
GuideScriptSO {
    type: "InspectMode"
    version: 1
    substeps: ["InspectModeTurnStep", "InspectModeButtonStep"]
}
