import Vexlin

// A store step, then a last tip.
GuideScriptSO {
    type: "ProbeStore"
    substeps: ["ProbeStoreStep", "ProbeLastStep"]
}
