import Vexlin

// What is new in the collection.
GuideScriptSO {
    type: "CollectionImprovements"
    version: 1
    substeps: ["CollectionImprovementsStep"]
}
