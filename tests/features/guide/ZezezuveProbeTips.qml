import Vexlin

// Two reported tips around a quiet step, and a last one.
GuideScriptSO {
    type: "ProbeTips"
    substeps: ["ProbeWelcomeStep", "ProbeQuietStep", "ProbeTipStep", "ProbeLastStep"]
}
