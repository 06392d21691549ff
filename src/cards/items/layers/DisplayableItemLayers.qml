import QtQuick
import Vexlin

// The overlay looks of every edition: each layer type has one look, under the key "default".
DisplayableItemLayerTemplateGroup {
    countLayerTemplates: [LayerTemplatePair { key: "default"; value: "CountLayerTemplate" }]
    typeLayerTemplates: [LayerTemplatePair { key: "default"; value: "TypeLayerTemplate" }]
    statusLayerTemplates: [LayerTemplatePair { key: "default"; value: "StatusLayerTemplate" }]
    needItTemplates: [LayerTemplatePair { key: "default"; value: "NeedLayerTemplate" }]
    boostLayerTemplates: [LayerTemplatePair { key: "default"; value: "BoostLayerTemplate" }]
    selectionLayerTemplates: [LayerTemplatePair { key: "default"; value: "SelectionLayerTemplate" }]
    removeLayerTemplates: [LayerTemplatePair { key: "default"; value: "RemoveLayerTemplate" }]
    highlightTemplates: [LayerTemplatePair { key: "default"; value: "HighlightLayerTemplate" }]
    restrictedTemplates: [LayerTemplatePair { key: "default"; value: "RestrictedLayerTemplate" }]
    parallelTemplates: [LayerTemplatePair { key: "default"; value: "ParallelLayerTemplate" }]
    upgradeTemplates: [LayerTemplatePair { key: "default"; value: "UpgradeLayerTemplate" }]
}
