import Vexlin

// Trading, the first time a trade screen opens.
GuideScriptSO {
    type: "Trade"
    version: 1
    substeps: ["TradeWelcomeStep"]
}
