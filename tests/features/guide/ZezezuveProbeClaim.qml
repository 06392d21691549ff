import Vexlin

// A claim, then a last tip.
GuideScriptSO {
    type: "ProbeClaim"
    substeps: ["ProbeClaimStep", "ProbeLastStep"]
}
