import Vexlin

// A claim that items on screen point at, then a last tip.
GuideScriptSO {
    type: "ProbeTracked"
    substeps: ["ProbeTrackedClaimStep", "ProbeLastStep"]
}
