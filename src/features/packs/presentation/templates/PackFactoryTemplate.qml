import QtQuick
import Vexlin

// The pack family: every pack asks for template "0", with its wrapper in front and its back behind.
Item {
    PackFactory {
        defaultUiTemplateId: "0"
        defaultMeshTemplateId: "0"
        defaultSubTemplates: [
            SubTemplatePair { typeKey: "UIFront"; templateId: "0" },
            SubTemplatePair { typeKey: "UIBack"; templateId: "0" }
        ]
        commonTemplateGroup: TemplateGroup {
            uiControllerRoot: "PackControllerTemplate"
            meshControllerRoot: "PackControllerTemplate"
            uiTemplates: [Template { templateId: "0"; normalView: "PackViewTemplate"; smallView: "PackSmallViewTemplate" }]
            meshTemplates: [Template { templateId: "0"; normalView: "PackViewTemplate" }]
            subTemplates: [
                SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "PackFrontTemplate" }] },
                SubTemplateGroup { key: "UIBack"; templates: [Template { templateId: "0"; normalView: "PackBackTemplate" }] }
            ]
        }
    }
}
