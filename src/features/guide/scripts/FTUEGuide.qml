import Vexlin

// The first-time guide: a welcome, the timed reward on home, the store and its starter bundle, and a last tip.
GuideScriptSO {
    type: "FTUE"
    version: 1
    substeps: ["FTUEWelcomeStep", "FTUEClaimRewardStep", "FTUEOpenStoreStep", "FTUEViewProductStep", "FTUEClosingStep"]
}
