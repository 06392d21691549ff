import QtQuick
import Vexlin

// The trophy family: every trophy asks for template "0", in full size or as a thumbnail.
Item {
    TrophyFactory {
        defaultUiTemplateId: "0"
        defaultMeshTemplateId: "0"
        defaultSubTemplates: [SubTemplatePair { typeKey: "UIFront"; templateId: "0" }]
        commonTemplateGroup: TemplateGroup {
            uiControllerRoot: "TrophyControllerTemplate"
            meshControllerRoot: "TrophyControllerTemplate"
            uiTemplates: [Template { templateId: "0"; normalView: "TrophyViewTemplate"; smallView: "TrophySmallViewTemplate" }]
            meshTemplates: [Template { templateId: "0"; normalView: "TrophyViewTemplate" }]
            subTemplates: [SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "TrophyFrontTemplate" }] }]
        }
    }
}
