import QtQuick
import Vexlin

// The card family. A card names its look ("Standard" or "Slab", which flat cards draw alike; the slab's case
// comes from the upgrade layer) and its front and back designs by key: every design that the catalogue uses
// has a face here. An edition may add faces of its own, or take another for a design, through `appTemplateGroups`.
Item {
    property alias appTemplateGroups: factory.appTemplateGroups

    CollectibleFactory {
        id: factory

        defaultUiTemplateId: "Standard"
        defaultMeshTemplateId: "Standard"
        defaultSubTemplates: [
            SubTemplatePair { typeKey: "UIFront"; templateId: "0" },
            SubTemplatePair { typeKey: "UIBack"; templateId: "0" }
        ]
        commonTemplateGroup: TemplateGroup {
            uiControllerRoot: "CollectibleControllerTemplate"
            meshControllerRoot: "MeshCollectibleControllerTemplate"
            meshTemplates: [Template { templateId: "Standard"; normalView: "MeshCollectibleViewTemplate"; smallView: "MeshCollectibleViewTemplate" }]
            uiTemplates: [
                Template { templateId: "Standard"; normalView: "CollectibleViewTemplate"; smallView: "CollectibleSmallViewTemplate" },
                Template { templateId: "Slab"; normalView: "CollectibleViewTemplate"; smallView: "CollectibleSmallViewTemplate" }
            ]
            subTemplates: [
                SubTemplateGroup {
                    key: "UIFront"
                    templates: [
                        Template { templateId: "0"; normalView: "CollectibleFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" },
                        Template { templateId: "5"; normalView: "ParallaxFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" },
                        Template { templateId: "35"; normalView: "LenticularFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" },
                        Template { templateId: "202"; normalView: "VideoFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" },
                        Template { templateId: "203"; normalView: "VideoPlayerFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" }
                    ]
                },
                SubTemplateGroup { key: "UIBack"; templates: [Template { templateId: "0"; normalView: "CollectibleBackTemplate"; smallView: "CollectibleSmallBackTemplate" }] },
                SubTemplateGroup {
                    key: "CollectibleLayer"
                    templates: [
                        Template { templateId: "TraitLayer"; normalView: "CollectibleLayerFaceTemplate" }
                    ]
                }
            ]
        }
    }
}
