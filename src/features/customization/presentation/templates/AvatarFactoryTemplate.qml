import QtQuick
import Vexlin

// The avatar family: every avatar asks for template "0", in full size or as a thumbnail.
Item {
    AvatarFactory {
        defaultUiTemplateId: "0"
        defaultMeshTemplateId: "0"
        defaultSubTemplates: [SubTemplatePair { typeKey: "UIFront"; templateId: "0" }]
        commonTemplateGroup: TemplateGroup {
            uiControllerRoot: "AvatarControllerTemplate"
            meshControllerRoot: "AvatarControllerTemplate"
            uiTemplates: [Template { templateId: "0"; normalView: "AvatarViewTemplate"; smallView: "AvatarSmallViewTemplate" }]
            meshTemplates: [Template { templateId: "0"; normalView: "AvatarViewTemplate" }]
            subTemplates: [SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "AvatarFrontTemplate" }] }]
        }
    }
}
